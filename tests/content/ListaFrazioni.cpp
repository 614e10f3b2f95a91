/*
 * Parses lines of three items into records, strictly: the first fault stops the reading and is
 * described in errore. Line ends are checked on the raw bytes before decoding; each line is then
 * split by Voci and its items matched against the patterns before a record is made of them.
 */
#include "ListaFrazioni.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Splits one line at the commas that stand outside double quotes.
QStringList Voci(const QString &riga, bool &virgoletteAperte)
{
    // The quotes stay in the item: "a, b",1,2 gives three items, the first still in its quotes,
    // which the label pattern relies on.
    QStringList voci;
    QString voce;
    virgoletteAperte = false;
    for (const QChar c : riga) {
        if (c == QLatin1Char('"'))
            virgoletteAperte = !virgoletteAperte;
        if (c == QLatin1Char(',') && !virgoletteAperte) {
            voci << voce;
            voce.clear();
        } else {
            voce += c;
        }
    }
    voci << voce;
    return voci;
}

} // namespace

bool ListaFrazioni::Leggi(const QByteArray &testo, QVector<Record> &record, QString &errore)
{
    // On a bad line record keeps the lines read before it, so its content is complete only when
    // true is returned.
    record.clear();
    if (testo.contains('\r')) {
        errore = QStringLiteral("carriage return found: lines must end in a line feed alone");
        return false;
    }
    if (!testo.endsWith('\n')) {
        errore = QStringLiteral("the last line has no line feed");
        return false;
    }
    const QString tutto = QString::fromUtf8(testo);
    QStringList righe = tutto.split(QLatin1Char('\n'));
    righe.removeLast(); // what follows the last line feed: nothing
    static const QRegularExpression numero(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression testoTraVirgolette(QStringLiteral("^\"[^\"]+\"$"));
    for (int i = 0; i < righe.size(); ++i) {
        const QString &riga = righe.at(i);
        const QString dove = QStringLiteral("line %1 «%2»: ").arg(i + 1).arg(riga);
        bool aperte = false;
        const QStringList voci = Voci(riga, aperte);
        if (aperte) {
            errore = dove + QStringLiteral("unbalanced double quotes");
            return false;
        }
        // An empty line gives one empty item and is refused here.
        if (voci.size() != 3) {
            errore = dove + QStringLiteral("%1 items instead of 3").arg(voci.size());
            return false;
        }
        if (!numero.match(voci.at(0)).hasMatch() && !testoTraVirgolette.match(voci.at(0)).hasMatch()) {
            errore = dove + QStringLiteral("the label is neither a number nor a text in double quotes");
            return false;
        }
        if (!numero.match(voci.at(1)).hasMatch() || !numero.match(voci.at(2)).hasMatch()) {
            errore = dove + QStringLiteral("numerator and denominator must be whole numbers in digits");
            return false;
        }
        Record r;
        r.Etichetta = voci.at(0);
        // The patterns let only digits through, so no sign or blank reaches toInt.
        r.Numeratore = voci.at(1).toInt();
        r.Denominatore = voci.at(2).toInt();
        record << r;
    }
    return true;
}
