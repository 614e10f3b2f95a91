#include "exercises/form2/ListaFigure.h"

#include "core/FileContenuto.h"

#include <QBuffer>
#include <QDir>

#include <algorithm>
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

// Whether the text is UTF-16 (what Windows' Notepad saves as «Unicode»):
// its byte-order mark, or a NUL beside each of the first characters, which
// no list in a plain encoding has.
bool InUtf16(const QByteArray &t)
{
    if (t.startsWith("\xFF\xFE") || t.startsWith("\xFE\xFF"))
        return true;
    const qsizetype inizio = std::min<qsizetype>(t.size(), 64);
    qsizetype nul = 0;
    for (qsizetype i = 0; i < inizio; ++i)
        nul += t.at(i) == '\0';
    return inizio >= 4 && nul * 3 >= inizio;
}

// Whether the lines end with a carriage return alone, as old Macintosh
// editors save them: such a text is one long line to the reader.
bool SoloRitorni(const QByteArray &t)
{
    for (qsizetype i = t.indexOf('\r'); i >= 0; i = t.indexOf('\r', i + 1))
        if (i + 1 < t.size() && t.at(i + 1) != '\n')
            return true;
    return false;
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

// One item of the list, and the line it stands on (from 1).
struct Elemento
{
    QString testo;
    int riga = 0;
};

// The list's items in file order, each with the line it stands on, split
// as the class's comment says. Lines are read only as items are asked for,
// so nothing past the last item taken is ever looked at.
class Elementi
{
public:
    explicit Elementi(const QByteArray &contenuto)
        : m_contenuto(contenuto)
    {
    }

    // The next item. False at the end of the text, or where the text cannot
    // be split: then Errore() says why, as the damage message goes on.
    bool Prossimo(Elemento &elemento)
    {
        if (m_pos < 0 && !RigaSeguente())
            return false;
        while (m_pos < m_linea.size() && Vuoto(m_linea.at(m_pos)))
            ++m_pos;
        elemento.riga = m_riga;
        if (m_pos < m_linea.size() && m_linea.at(m_pos) == u'"') {
            const qsizetype chiusa = m_linea.indexOf(u'"', m_pos + 1);
            if (chiusa < 0) {
                m_errore = QStringLiteral("alla riga %1 le virgolette aperte non vengono chiuse.").arg(m_riga);
                return false;
            }
            elemento.testo = m_linea.mid(m_pos + 1, chiusa - m_pos - 1);
            m_pos = chiusa + 1;
            while (m_pos < m_linea.size() && Vuoto(m_linea.at(m_pos)))
                ++m_pos;
            if (m_pos < m_linea.size() && m_linea.at(m_pos) != u',') {
                m_errore = QStringLiteral("alla riga %1, dopo un testo tra virgolette, manca la virgola.").arg(m_riga);
                return false;
            }
        } else {
            const qsizetype virgola = m_linea.indexOf(u',', m_pos);
            elemento.testo = m_linea.mid(m_pos, virgola < 0 ? -1 : virgola - m_pos);
            m_pos = virgola < 0 ? m_linea.size() : virgola;
        }
        if (m_pos >= m_linea.size())
            m_pos = -1; // the line end closes the item
        else
            ++m_pos; // past the comma: another item follows, even an empty one
        return true;
    }

    const QString &Errore() const { return m_errore; }

private:
    // Moves to the next line that holds an item; false at the end.
    bool RigaSeguente()
    {
        while (m_inizio < m_contenuto.size()) {
            const qsizetype a = m_contenuto.indexOf('\n', m_inizio);
            QByteArray grezza = m_contenuto.mid(m_inizio, a < 0 ? -1 : a - m_inizio);
            m_inizio = a < 0 ? m_contenuto.size() : a + 1;
            ++m_riga;
            if (m_riga == 1 && grezza.startsWith("\xEF\xBB\xBF"))
                grezza.remove(0, 3);
            if (grezza.endsWith('\r'))
                grezza.chop(1);
            m_linea = QString::fromUtf8(grezza);
            if (!Taglia(m_linea).isEmpty()) {
                m_pos = 0;
                return true;
            }
            // a blank line holds no item
        }
        return false;
    }

    const QByteArray &m_contenuto;
    qsizetype m_inizio = 0; // where the next line starts in the text
    int m_riga = 0;         // number of the line being read, from 1
    QString m_linea;
    qsizetype m_pos = -1; // where the next item starts in the line; -1 past its end
    QString m_errore;
};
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
    const QByteArray contenuto = sorgente.read(LimiteByte + 1);
    if (contenuto.size() > LimiteByte)
        return TroppoGrande();
    // Said as what it is, rather than as the garbled piece it would quote.
    if (InUtf16(contenuto))
        return Danneggiato(QStringLiteral("è salvato nella codifica UTF-16 («Unicode» nel Blocco note), che "
                                          "l'esercizio non legge: va salvato come testo semplice, in UTF-8 o ANSI."));
    if (Analizza(contenuto))
        return true;
    if (SoloRitorni(contenuto))
        return Danneggiato(QStringLiteral("le righe finiscono con il solo ritorno a capo (CR), che l'esercizio non "
                                          "riconosce: va salvato con gli a capo di Windows (CR LF) o di Linux (LF)."));
    return false;
}

bool ListaFigure::Analizza(const QByteArray &contenuto)
{

    std::array<std::int16_t, Figure + 1> numeratori{};
    std::array<std::int16_t, Figure + 1> denominatori{};
    Elementi elementi(contenuto);
    int rigaUltimo = 0; // line of the last item taken
    // Three items to a drawing, each checked as it comes, and nothing read
    // after the last drawing's.
    for (int figura = 1; figura <= Figure; ++figura) {
        for (int campo = 0; campo < 3; ++campo) {
            Elemento elemento;
            if (!elementi.Prossimo(elemento))
                return elementi.Errore().isEmpty() ? Incompleta(figura, campo, rigaUltimo)
                                                   : Danneggiato(elementi.Errore());
            rigaUltimo = elemento.riga;
            if (campo == 0)
                continue; // the label is read and ignored
            std::int16_t valore = 0;
            if (!ControllaNumero(elemento.testo, elemento.riga, figura, campo, valore))
                return false;
            (campo == 1 ? numeratori : denominatori)[figura] = valore;
        }
    }
    m_numeratori = numeratori;
    m_denominatori = denominatori;
    return true;
}

bool ListaFigure::ControllaNumero(const QString &testo, int riga, int figura, int campo, std::int16_t &valore)
{
    const QString numero = Taglia(testo);
    // The message's parts are composed only for a message: the list is read
    // on every entry of the screen, and holds 160 numbers.
    const auto mostrato = [&] { return Visibile(numero.size() > 20 ? numero.left(20) + QStringLiteral("…") : numero); };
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
    const qlonglong letto = numero.toLongLong(&ok);
    if (!ok || letto > std::numeric_limits<std::int16_t>::max())
        return Danneggiato(
            QStringLiteral("%1 («%2») è troppo grande: al massimo può essere 32767.").arg(dove(), mostrato()));
    if (campo == 2 && letto == 0)
        return Danneggiato(QStringLiteral("%1 è 0, ma nessuna frazione ha denominatore 0.").arg(dove()));
    valore = static_cast<std::int16_t>(letto);
    return true;
}

bool ListaFigure::Incompleta(int figura, int campo, int rigaUltimo)
{
    if (figura == 1 && campo == 0)
        return Danneggiato(QStringLiteral("è vuoto, e dovrebbe dare le frazioni di %1 disegni.").arg(Figure));
    if (campo == 0) {
        const QString mancano = figura == Figure
                                    ? QStringLiteral("manca la figura %1.").arg(Figure)
                                    : QStringLiteral("mancano le figure da %1 a %2.").arg(figura).arg(Figure);
        return Danneggiato(
            QStringLiteral("finisce alla riga %1, dopo la figura %2: %3").arg(rigaUltimo).arg(figura - 1).arg(mancano));
    }
    return Danneggiato(QStringLiteral("finisce alla riga %1, a metà della figura %2: %3")
                           .arg(rigaUltimo)
                           .arg(figura)
                           .arg(campo == 1 ? QStringLiteral("mancano il numeratore e il denominatore.")
                                           : QStringLiteral("manca il denominatore.")));
}
