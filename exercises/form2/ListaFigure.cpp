#include "exercises/form2/ListaFigure.h"

#include "core/FileContenuto.h"

#include <QBuffer>
#include <QDir>

#include <limits>

namespace {
bool Vuoto(QChar c) { return c == u' ' || c == u'\t' || c == u'\r'; }

QString Taglia(const QString &s)
{
    qsizetype inizio = 0;
    qsizetype fine = s.size();
    while (inizio < fine && Vuoto(s.at(inizio)))
        ++inizio;
    while (fine > inizio && Vuoto(s.at(fine - 1)))
        --fine;
    return s.mid(inizio, fine - inizio);
}

bool SoloCifre(const QString &s, int da)
{
    if (da >= s.size())
        return false;
    for (int i = da; i < s.size(); ++i)
        if (s.at(i) < u'0' || s.at(i) > u'9')
            return false;
    return true;
}

const char *NomeCampo(int campo) { return campo == 1 ? "il numeratore" : "il denominatore"; }

// A piece of the list quoted in a message, with every control character
// (a NUL, say) shown as U+FFFD: a NUL would end the text that a screen
// reader gets, and the others show as nothing at all.
QString Visibile(QString s)
{
    for (QChar &c : s)
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    return s;
}
}

QString ListaFigure::NomeRelativo() { return QStringLiteral("parti/lista.txt"); }

bool ListaFigure::Danneggiato(const QString &perche)
{
    m_errore = QStringLiteral("Il file %1 è danneggiato: %2").arg(NomeRelativo(), perche);
    return false;
}

bool ListaFigure::Leggi(const QString &cartella)
{
    const QString percorso = QDir(cartella).filePath(NomeRelativo());
    const QString spiegazione = QStringLiteral(
        "senza di esso l'esercizio non sa quale frazione mostra ciascun disegno.");
    const FileContenuto file = FileContenuto::Leggi(percorso, LimiteByte);
    switch (file.Stato()) {
    case FileContenuto::Esito::Mancante:
        m_errore = QStringLiteral("Manca il file %1: %2\nCercato in: %3")
                       .arg(NomeRelativo(), spiegazione, QDir::toNativeSeparators(percorso));
        return false;
    case FileContenuto::Esito::Illeggibile:
        // There, but not a plain file, or the file or its folder cannot be
        // opened: whoever looks after the content is told where.
        m_errore = QStringLiteral("Il file %1 non si può leggere: %2\nCercato in: %3")
                       .arg(NomeRelativo(), spiegazione, QDir::toNativeSeparators(percorso));
        return false;
    case FileContenuto::Esito::TroppoGrande:
        return TroppoGrande();
    case FileContenuto::Esito::Letto:
        break;
    }
    QByteArray contenuto = file.Dati();
    QBuffer dati(&contenuto);
    dati.open(QIODevice::ReadOnly);
    return Leggi(dati);
}

bool ListaFigure::TroppoGrande()
{
    return Danneggiato(
        QStringLiteral("è più grande di %1 MB, troppo per un elenco di %2 disegni.").arg(LimiteByte >> 20).arg(Figure));
}

bool ListaFigure::Leggi(QIODevice &sorgente)
{
    m_errore.clear();
    // Never more than the limit and one byte, whatever the device claims
    // (a pipe, a device file, a file still growing).
    QByteArray contenuto = sorgente.read(LimiteByte + 1);
    if (contenuto.size() > LimiteByte)
        return TroppoGrande();
    QBuffer dati(&contenuto);
    dati.open(QIODevice::ReadOnly);

    std::array<std::int16_t, Figure + 1> numeratori{};
    std::array<std::int16_t, Figure + 1> denominatori{};
    constexpr int daLeggere = 3 * Figure;

    int letti = 0;      // items taken so far
    int riga = 0;       // number of the line being read, from 1
    int rigaUltimo = 0; // line of the last item taken

    // One item, in order: label, numerator, denominator of drawing letti/3 + 1.
    const auto prendi = [&](const QString &testo) {
        const int figura = letti / 3 + 1;
        const int campo = letti % 3;
        ++letti;
        rigaUltimo = riga;
        if (campo == 0)
            return true;
        const QString numero = Taglia(testo);
        // The message's parts are composed only for a message: the list is
        // read on every entry of the screen, and holds 160 numbers.
        const auto mostrato = [&] {
            return Visibile(numero.size() > 20 ? numero.left(20) + QStringLiteral("…") : numero);
        };
        const auto cosa = [&] {
            return QStringLiteral("%1 della figura %2").arg(QLatin1String(NomeCampo(campo))).arg(figura);
        };
        const auto dove = [&] { return QStringLiteral("alla riga %1 %2").arg(riga).arg(cosa()); };
        if (numero.isEmpty())
            return Danneggiato(QStringLiteral("alla riga %1 manca %2.").arg(riga).arg(cosa()));
        const bool negativo = numero.startsWith(u'-');
        if (!SoloCifre(numero, negativo ? 1 : 0))
            return Danneggiato(QStringLiteral("%1 («%2») non è un numero intero.").arg(dove(), mostrato()));
        if (negativo)
            return Danneggiato(QStringLiteral("%1 («%2») è negativo.").arg(dove(), mostrato()));
        bool ok = false;
        const qlonglong valore = numero.toLongLong(&ok);
        if (!ok || valore > std::numeric_limits<std::int16_t>::max())
            return Danneggiato(
                QStringLiteral("%1 («%2») è troppo grande: al massimo può essere 32767.").arg(dove(), mostrato()));
        if (campo == 2 && valore == 0)
            return Danneggiato(QStringLiteral("%1 è 0, ma nessuna frazione ha denominatore 0.").arg(dove()));
        (campo == 1 ? numeratori : denominatori)[figura] = static_cast<std::int16_t>(valore);
        return true;
    };

    while (letti < daLeggere && !dati.atEnd()) {
        QByteArray grezza = dati.readLine();
        ++riga;
        if (riga == 1 && grezza.startsWith("\xEF\xBB\xBF"))
            grezza.remove(0, 3);
        if (grezza.endsWith('\n'))
            grezza.chop(1);
        if (grezza.endsWith('\r'))
            grezza.chop(1);
        const QString linea = QString::fromUtf8(grezza);
        if (Taglia(linea).isEmpty())
            continue; // a blank line holds no item

        qsizetype pos = 0;
        while (letti < daLeggere) {
            while (pos < linea.size() && Vuoto(linea.at(pos)))
                ++pos;
            QString testo;
            if (pos < linea.size() && linea.at(pos) == u'"') {
                const qsizetype chiusa = linea.indexOf(u'"', pos + 1);
                if (chiusa < 0)
                    return Danneggiato(
                        QStringLiteral("alla riga %1 le virgolette aperte non vengono chiuse.").arg(riga));
                testo = linea.mid(pos + 1, chiusa - pos - 1);
                pos = chiusa + 1;
                while (pos < linea.size() && Vuoto(linea.at(pos)))
                    ++pos;
                if (pos < linea.size() && linea.at(pos) != u',')
                    return Danneggiato(
                        QStringLiteral("alla riga %1, dopo un testo tra virgolette, manca la virgola.").arg(riga));
            } else {
                const qsizetype virgola = linea.indexOf(u',', pos);
                testo = linea.mid(pos, virgola < 0 ? -1 : virgola - pos);
                pos = virgola < 0 ? linea.size() : virgola;
            }
            if (!prendi(testo))
                return false;
            if (pos >= linea.size())
                break; // the line end closes the item
            ++pos;     // past the comma: another item follows, even an empty one
        }
    }

    if (letti < daLeggere) {
        if (letti == 0)
            return Danneggiato(QStringLiteral("è vuoto, e dovrebbe dare le frazioni di %1 disegni.").arg(Figure));
        const int figura = letti / 3 + 1;
        const int campo = letti % 3;
        if (campo == 0) {
            const QString mancano = figura == Figure
                                        ? QStringLiteral("manca la figura %1.").arg(Figure)
                                        : QStringLiteral("mancano le figure da %1 a %2.").arg(figura).arg(Figure);
            return Danneggiato(QStringLiteral("finisce alla riga %1, dopo la figura %2: %3")
                                   .arg(rigaUltimo)
                                   .arg(figura - 1)
                                   .arg(mancano));
        }
        return Danneggiato(QStringLiteral("finisce alla riga %1, a metà della figura %2: %3")
                               .arg(rigaUltimo)
                               .arg(figura)
                               .arg(campo == 1 ? QStringLiteral("mancano il numeratore e il denominatore.")
                                               : QStringLiteral("manca il denominatore.")));
    }

    m_numeratori = numeratori;
    m_denominatori = denominatori;
    return true;
}
