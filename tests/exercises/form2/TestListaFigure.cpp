/*
 * Checks a reader that turns a text list of 80 records, each a label, a numerator and a
 * denominator, into one fraction per drawing. Good lists are read from memory and the fractions of
 * all the drawings compared; damaged ones are written under a temporary content folder and read
 * from there, and the exact Italian message is compared. Both kinds start from the same generated
 * list, usually with one record changed. The remaining tests cover a missing file, things that are
 * not readable files, a device with too much data, and the list in the source tree.
 */
#include "FileStrani.h"

#include "exercises/form2/ListaFigure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {
// The fraction that the sample lists give for drawing i: numerators and
// denominators differ from the labels (which are i), so a list read out of
// step shows up in the numbers.
int Num(int i) { return (i * 7) % 20; }
// Numerators run from 0 to 19 and denominators from 21 to 100. Figure 7, for example, has 49 % 20
// = 9 over 27, and figure 8 has 16 over 28.
int Den(int i) { return 20 + i; }

// A list of "quante" records, one a line, each line passed through "cambia".
QByteArray Lista(int quante = 80, const QByteArray &fine = "\n",
                 const std::function<QByteArray(int, QByteArray)> &cambia = {})
{
    // The change is applied before the line ending is added, so a changed record keeps the ending
    // chosen for the whole list. An empty function leaves the records as they are.
    QByteArray testo;
    for (int i = 1; i <= quante; ++i) {
        QByteArray riga = QByteArray::number(i) + ',' + QByteArray::number(Num(i)) + ',' + QByteArray::number(Den(i));
        if (cambia)
            riga = cambia(i, riga);
        testo += riga + fine;
    }
    return testo;
}

// The standard list with line "n" replaced.
QByteArray ConRiga(int n, const QByteArray &riga)
{
    // The other 79 records stay standard, so a misread record also shows up in the figures that
    // follow it.
    return Lista(80, "\n", [n, riga](int i, QByteArray r) { return i == n ? riga : r; });
}

// The common start of the messages about a list that was read but refused. Each row adds the rest,
// accents and punctuation included, because the whole text is compared.
const QString Danneggiato = QStringLiteral("Il file parti/lista.txt è danneggiato: ");
}

class TestListaFigure : public QObject
{
    Q_OBJECT
private slots:
    void Buone_data();
    void Buone();
    void Guaste_data();
    void Guaste();
    void FileMancante();
    void FileIlleggibile_data();
    void FileIlleggibile();
    void FileSenzaFine();
    void ListaConsegnata();
};

void TestListaFigure::Buone_data()
{
    QTest::addColumn<QByteArray>("testo");
    // One figure whose fraction differs from the standard one (0: none).
    QTest::addColumn<int>("figura");
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("den");

    QTest::newRow("una riga per figura, LF") << Lista() << 0 << 0 << 0;
    QTest::newRow("CRLF") << Lista(80, "\r\n") << 0 << 0 << 0;
    QTest::newRow("ultima riga senza a capo") << Lista().chopped(1) << 0 << 0 << 0;
    // 240 elements separated by commas alone, the last comma cut off. With the next row, where
    // each element has its own line, it shows that a comma and a line break separate elements
    // equally and that records are counted by threes.
    QTest::newRow("tutto su una riga") << Lista(80, ",").chopped(1) << 0 << 0 << 0;
    QTest::newRow("un elemento per riga")
        << Lista(80, "\n", [](int, QByteArray r) { return r.replace(',', '\n'); }) << 0 << 0 << 0;
    // Inside quotes a comma belongs to the label. Taken as a separator, it would move every later
    // number by one place.
    QTest::newRow("etichetta con virgola tra virgolette") << ConRiga(7, "\"tre, quarti\",3,4") << 7 << 3 << 4;
    QTest::newRow("etichetta tra virgolette seguita da spazi") << ConRiga(7, " \"tre quarti\"  ,3,4") << 7 << 3 << 4;
    // The record's position makes it figure 7, not its label, which can be words, blank or empty.
    QTest::newRow("etichetta parola senza virgolette") << ConRiga(7, "tre quarti,3,4") << 7 << 3 << 4;
    // An empty element before a comma still counts as the label; a blank line, as in a later row,
    // counts as nothing.
    QTest::newRow("etichetta vuota") << ConRiga(7, ",3,4") << 7 << 3 << 4;
    QTest::newRow("etichetta di soli spazi") << ConRiga(7, "   ,3,4") << 7 << 3 << 4;
    QTest::newRow("spazi e tabulazioni intorno ai numeri") << ConRiga(7, "7,  3 ,\t4\t ") << 7 << 3 << 4;
    QTest::newRow("numeri tra virgolette") << ConRiga(7, "7,\"3\",\" 4 \"") << 7 << 3 << 4;
    QTest::newRow("numeratore zero") << ConRiga(7, "7,0,4") << 7 << 0 << 4;
    QTest::newRow("numeratore oltre il denominatore") << ConRiga(7, "7,5,4") << 7 << 5 << 4;
    // 32767 is the largest number accepted; the damaged lists try 32768.
    QTest::newRow("estremo a 16 bit") << ConRiga(7, "7,32767,32767") << 7 << 32767 << 32767;
    QTest::newRow("zeri davanti") << ConRiga(7, "7,003,0004") << 7 << 3 << 4;
    // Blank lines, some with spaces, a tab or a CR, come before figures 10, 20 and so on up to 80,
    // and must not be taken for empty elements.
    QTest::newRow("righe vuote tra i record")
        << Lista(80, "\n", [](int i, QByteArray r) { return i % 10 == 0 ? "\n  \n\t\r\n" + r : r; }) << 0 << 0 << 0;
    // The three mark bytes stand before the opening quote, so they have to be dropped for the
    // label to begin with its quote.
    QTest::newRow("contrassegno UTF-8 in testa") << "\xEF\xBB\xBF" + ConRiga(1, "\"uno\",3,4") << 1 << 3 << 4;
    // Words, a negative number, a zero denominator and an open quote would each be an error within
    // the 80 records. After them, reading has already stopped.
    QTest::newRow("record dopo l'ottantesimo ignorati") << Lista() + "81,tre,zero\n\"non chiusa\n82,-1,0\n"
                                                        << 0 << 0 << 0;
    // Here the extra text follows the last denominator, 100, on the same line, so reading must
    // stop at the element and not at the line's end.
    QTest::newRow("dopo il 240esimo elemento sulla stessa riga") << Lista().chopped(1) + ",tre,\"non chiusa\n"
                                                                 << 0 << 0 << 0;
    // Padded with line breaks to the limit itself, which is still accepted; one byte more is
    // refused among the damaged lists.
    QTest::newRow("lungo esattamente quanto il limite")
        << Lista() + QByteArray(ListaFigure::LimiteByte - Lista().size(), '\n') << 0 << 0 << 0;
    // The length 8 is given because a byte array built from a plain literal would end at the NUL.
    // A single NUL in a label does not make the list UTF-16.
    QTest::newRow("carattere NUL nell'etichetta") << ConRiga(7, QByteArray("tr\0e,3,4", 8)) << 7 << 3 << 4;
}

void TestListaFigure::Buone()
{
    QFETCH(QByteArray, testo);
    QFETCH(int, figura);
    QFETCH(int, num);
    QFETCH(int, den);

    QBuffer dati(&testo);
    QVERIFY(dati.open(QIODevice::ReadOnly));
    ListaFigure lista;
    QVERIFY2(lista.Leggi(dati), qPrintable(lista.Errore()));
    QVERIFY(lista.Errore().isEmpty());
    for (int i = 1; i <= ListaFigure::Figure; ++i) {
        // A row with figure 0 matches no drawing, so all 80 are expected to be standard. With 7,
        // 3, 4, figure 7 must give 3/4 while figure 8 still gives 16/28.
        const int n = i == figura ? num : Num(i);
        const int d = i == figura ? den : Den(i);
        QCOMPARE(lista.Numeratore(i), n);
        QCOMPARE(lista.Denominatore(i), d);
    }
}

void TestListaFigure::Guaste_data()
{
    QTest::addColumn<QByteArray>("testo");
    QTest::addColumn<QString>("errore");

    QTest::newRow("file vuoto") << QByteArray() << Danneggiato + "è vuoto, e dovrebbe dare le frazioni di 80 disegni.";
    // Blank lines hold no elements, so the message is the same as for a file of no bytes.
    QTest::newRow("solo righe vuote") << QByteArray("\r\n \n\t\n")
                                      << Danneggiato + "è vuoto, e dovrebbe dare le frazioni di 80 disegni.";
    QTest::newRow("finisce dopo 13 figure")
        << Lista(13) << Danneggiato + "finisce alla riga 13, dopo la figura 13: mancano le figure da 14 a 80.";
    QTest::newRow("finisce dopo 79 figure, con righe vuote in coda")
        << Lista(79) + "\n\n"
        << Danneggiato + "finisce alla riga 79, dopo la figura 79: manca la figura 80.";
    // The file ends inside a record, so the message names the half-read figure and what it lacks,
    // instead of counting it among the missing ones.
    QTest::newRow("ultima figura senza denominatore")
        << Lista(79) + "80,3" << Danneggiato + "finisce alla riga 80, a metà della figura 80: manca il denominatore.";
    QTest::newRow("ultima figura con la sola etichetta")
        << Lista(79, "\r\n") + "80\r\n"
        << Danneggiato + "finisce alla riga 80, a metà della figura 80: mancano il numeratore e il denominatore.";
    QTest::newRow("numeratore in parole")
        << ConRiga(12, "12,tre,4")
        << Danneggiato + "alla riga 12 il numeratore della figura 12 («tre») non è un numero intero.";
    QTest::newRow("numeratore decimale") << ConRiga(
        12, "12,3.5,4") << Danneggiato + "alla riga 12 il numeratore della figura 12 («3.5») non è un numero intero.";
    QTest::newRow("spazio dentro il numero")
        << ConRiga(12, "12,3 4,5")
        << Danneggiato + "alla riga 12 il numeratore della figura 12 («3 4») non è un numero intero.";
    // A plus sign makes the text no whole number, while a minus sign, further down, has a message
    // of its own.
    QTest::newRow("segno più") << ConRiga(
        12, "12,+3,4") << Danneggiato + "alla riga 12 il numeratore della figura 12 («+3») non è un numero intero.";
    QTest::newRow("frazione scritta nell'elemento")
        << ConRiga(12, "12,3/4,4")
        << Danneggiato + "alla riga 12 il numeratore della figura 12 («3/4») non è un numero intero.";
    // The empty element keeps its place: the 4 is not moved up to become the numerator.
    QTest::newRow("numeratore vuoto") << ConRiga(12, "12,,4")
                                      << Danneggiato + "alla riga 12 manca il numeratore della figura 12.";
    QTest::newRow("numeratore di soli spazi")
        << ConRiga(12, "12,   ,4") << Danneggiato + "alla riga 12 manca il numeratore della figura 12.";
    // The comma at the end of the line opens an empty element, so the 13 that starts the next line
    // is not taken as this denominator.
    QTest::newRow("denominatore vuoto a fine riga")
        << ConRiga(12, "12,3,") << Danneggiato + "alla riga 12 manca il denominatore della figura 12.";
    QTest::newRow("numeratore oltre 32767")
        << ConRiga(12, "12,32768,4")
        << Danneggiato
               + "alla riga 12 il numeratore della figura 12 («32768») è troppo grande: al massimo può essere 32767.";
    // Too large even for a signed 64-bit number, and it must still be reported as too large, not
    // as something other than a number.
    QTest::newRow("denominatore enorme")
        << ConRiga(12, "12,3,99999999999999999999")
        << Danneggiato
               + "alla riga 12 il denominatore della figura 12 («99999999999999999999») è troppo grande: al massimo "
                 "può essere 32767.";
    // Of the 26 letters the message quotes the first 20 and an ellipsis.
    QTest::newRow("testo lungo accorciato")
        << ConRiga(12, "12,abcdefghijklmnopqrstuvwxyz,4")
        << Danneggiato + "alla riga 12 il numeratore della figura 12 («abcdefghijklmnopqrst…») non è un numero intero.";
    QTest::newRow("numeratore negativo") << ConRiga(
        12, "12,-3,4") << Danneggiato + "alla riga 12 il numeratore della figura 12 («-3») è negativo.";
    QTest::newRow("denominatore negativo")
        << ConRiga(12, "12,3,-4") << Danneggiato + "alla riga 12 il denominatore della figura 12 («-4») è negativo.";
    QTest::newRow("denominatore zero")
        << ConRiga(12, "12,3,0")
        << Danneggiato + "alla riga 12 il denominatore della figura 12 è 0, ma nessuna frazione ha denominatore 0.";
    QTest::newRow("virgolette non chiuse")
        << ConRiga(12, "\"dodici,3,4") << Danneggiato + "alla riga 12 le virgolette aperte non vengono chiuse.";
    // After a closing quote only blanks may come before the comma; the good lists have a row with
    // such blanks.
    QTest::newRow("testo dopo le virgolette")
        << ConRiga(12, "\"tre\" quarti,3,4")
        << Danneggiato + "alla riga 12, dopo un testo tra virgolette, manca la virgola.";
    const QString troppoGrande = Danneggiato + "è più grande di 1 MB, troppo per un elenco di 80 disegni.";
    const QString utf16 = Danneggiato
                          + "è salvato nella codifica UTF-16 («Unicode» nel Blocco note), che l'esercizio non "
                            "legge: va salvato come testo semplice, in UTF-8 o ANSI.";
    // Widens each byte to two by adding a zero byte, before it for big-endian and after it for
    // little-endian, which is enough for the ASCII used here. The digit 8, byte 38 in hexadecimal,
    // becomes 00 38 or 38 00. The optional mark goes in front.
    const auto inUtf16 = [](const QByteArray &testo, bool grandeFine, bool contrassegno) {
        QByteArray r = contrassegno ? QByteArray(grandeFine ? "\xFE\xFF" : "\xFF\xFE") : QByteArray();
        for (char c : testo)
            r += grandeFine ? QByteArray(1, '\0') + c : QByteArray(1, c) + '\0';
        return r;
    };
    QTest::newRow("UTF-16 con contrassegno, CRLF") << inUtf16(Lista(80, "\r\n"), false, true) << utf16;
    QTest::newRow("UTF-16 big-endian con contrassegno") << inUtf16(Lista(), true, true) << utf16;
    // With no mark at the start, the encoding has to be recognised from the bytes that follow. The
    // quoted label must not lead to a message about quotes instead.
    QTest::newRow("UTF-16 senza contrassegno") << inUtf16(ConRiga(2, "2,\"un mezzo\",1,2"), false, false) << utf16;
    const QString soloCr = Danneggiato
                           + "le righe finiscono con il solo ritorno a capo (CR), che l'esercizio non riconosce: va "
                             "salvato con gli a capo di Windows (CR LF) o di Linux (LF).";
    QTest::newRow("a capo di solo CR") << Lista(80, "\r") << soloCr;
    // Only the label is replaced, since the text from the first comma on is kept: record 1 becomes
    // "1",7,21 with quotes around the label. Each CR is then followed by a quote, and the message
    // must still be the one about line endings.
    QTest::newRow("a capo di solo CR, etichette tra virgolette") << Lista(80, "\r", [](int i, const QByteArray &r) {
        return "\"" + QByteArray::number(i) + "\"" + r.mid(r.indexOf(','));
    }) << soloCr;
    QTest::newRow("un byte oltre il limite")
        << Lista() + QByteArray(ListaFigure::LimiteByte + 1 - Lista().size(), '\n') << troppoGrande;
    // The 80 records are complete before the run of sevens, but the size is refused all the same.
    QTest::newRow("2 MB su una riga") << Lista(80, ",") + QByteArray(2 << 20, '7') << troppoGrande;
    // Quoted with U+FFFD in their place, so that the whole message shows and
    // reaches a screen reader.
    QTest::newRow("carattere NUL nel numeratore")
        << ConRiga(12, QByteArray("12,3\0004,5", 8))
        << Danneggiato + "alla riga 12 il numeratore della figura 12 («3\uFFFD4») non è un numero intero.";
    QTest::newRow("sequenza di escape e DEL nel numeratore")
        << ConRiga(12, "12,\x1b[31m3\x7f,5")
        << Danneggiato + "alla riga 12 il numeratore della figura 12 («\uFFFD[31m3\uFFFD») non è un numero intero.";
    QTest::newRow("riga contata anche se vuota, CRLF")
        << Lista(80, "\r\n", [](int i, QByteArray r) { return i == 12 ? "\r\n12,x,4" : r; })
        << Danneggiato + "alla riga 13 il numeratore della figura 12 («x») non è un numero intero.";
    QTest::newRow("record spezzato su due righe: la riga dell'elemento")
        << ConRiga(12, "12\n3,x")
        << Danneggiato + "alla riga 13 il denominatore della figura 12 («x») non è un numero intero.";
}

void TestListaFigure::Guaste()
{
    QFETCH(QByteArray, testo);
    QFETCH(QString, errore);

    // Written to a real file in a content folder, as the screen reads it.
    QTemporaryDir cartella;
    QVERIFY(QDir(cartella.path()).mkpath(QStringLiteral("parti")));
    QFile f(cartella.filePath(QStringLiteral("parti/lista.txt")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(testo);
    // Closing writes out what is still buffered, so the reader finds the whole text on disk.
    f.close();

    ListaFigure lista;
    QVERIFY(!lista.Leggi(cartella.path()));
    QCOMPARE(lista.Errore(), errore);
}

void TestListaFigure::FileMancante()
{
    QTemporaryDir cartella;
    QVERIFY(QDir(cartella.path()).mkpath(QStringLiteral("parti")));
    ListaFigure lista;
    QVERIFY(!lista.Leggi(cartella.path()));
    QCOMPARE(lista.Errore(),
             QStringLiteral("Manca il file parti/lista.txt: senza di esso l'esercizio non sa quale frazione "
                            "mostra ciascun disegno.\nCercato in: %1")
                 .arg(QDir::toNativeSeparators(cartella.filePath(QStringLiteral("parti/lista.txt")))));

    // Without even the folder "parti", the same.
    QTemporaryDir vuota;
    // The path in the message differs for this folder, so only the beginning is compared.
    QVERIFY(!lista.Leggi(vuota.path()));
    QVERIFY(lista.Errore().startsWith(QStringLiteral("Manca il file parti/lista.txt: ")));
}

void TestListaFigure::FileIlleggibile_data()
{
    using T = FileStrani::Tipo;
    QTest::addColumn<FileStrani::Tipo>("tipo");
    QTest::newRow("folder") << T::Cartella;
    QTest::newRow("FIFO") << T::Fifo;
    QTest::newRow("link to /dev/zero") << T::DispositivoZero;
    QTest::newRow("link to /dev/urandom") << T::DispositivoCasuale;
    QTest::newRow("symbolic link loop") << T::CicloLink;
    QTest::newRow("no read permission") << T::Illeggibile;
    QTest::newRow("folder parti that cannot be entered") << T::CartellaIlleggibile;
}

void TestListaFigure::FileIlleggibile()
{
    // Something is there where the list should be, but not a list one can
    // read: said so, at once, and not as a missing file.
    QFETCH(FileStrani::Tipo, tipo);
    QTemporaryDir cartella;
    QVERIFY(FileStrani::Apri(cartella.path()));
    const QString parti = cartella.filePath(QStringLiteral("parti"));
    QVERIFY(QDir().mkdir(parti));
    QVERIFY(FileStrani::Apri(parti));
    const QString percorso = cartella.filePath(QStringLiteral("parti/lista.txt"));
    QFile buona(percorso);
    // A valid list is written first, so its content gives no reason for a refusal when only the
    // permissions change.
    QVERIFY(buona.open(QIODevice::WriteOnly) && buona.write(Lista()) > 0);
    buona.close();
    QVERIFY(FileStrani::Crea(tipo, percorso));
    const QString atteso = QStringLiteral("Il file parti/lista.txt non si può leggere: senza di esso l'esercizio non "
                                          "sa quale frazione mostra ciascun disegno.\nCercato in: %1")
                               .arg(QDir::toNativeSeparators(percorso));
    // As root permissions do not count: then in a child that has none.
    const int esito = FileStrani::ComeUtenteComune([&] {
        // The outcome is returned as a number, 0 when the list is refused with the exact message,
        // and is compared outside the lambda, which may run in a child.
        ListaFigure lista;
        return !lista.Leggi(cartella.path()) && lista.Errore() == atteso ? 0 : 1;
    });
    // Comes before the comparison because a failed QCOMPARE returns from the function at once and
    // would skip it.
    FileStrani::Apri(parti);
    QCOMPARE(esito, 0);
}

void TestListaFigure::FileSenzaFine()
{
    // From an open device with no end (a plain file on disk is never one):
    // no more than the limit and one byte taken.
    ListaFigure lista;
    QByteArray tre = Lista() + QByteArray(3 << 20, '\n');
    QBuffer dati(&tre);
    QVERIFY(dati.open(QIODevice::ReadOnly));
    QVERIFY(!lista.Leggi(dati));
    // The buffer's position tells how much was taken from its more than 3 MB. The one byte past
    // the limit is what shows that the data is too long.
    QCOMPARE(dati.pos(), ListaFigure::LimiteByte + 1);
}

void TestListaFigure::ListaConsegnata()
{
    // The list that ships with the program reads as the screen reads it.
    ListaFigure lista;
    // The reader is given the content folder and finds the list inside it. Success means that all
    // 80 records are well formed; their values are not compared here.
    QVERIFY2(lista.Leggi(QStringLiteral(SPARTELLE_SORGENTI "/content")), qPrintable(lista.Errore()));
}

QTEST_GUILESS_MAIN(TestListaFigure)
#include "TestListaFigure.moc"
