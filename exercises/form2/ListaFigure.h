#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdint>

class QIODevice;

// The list "parti/lista.txt": for each of the 80 drawings of "parti", the
// numerator and the denominator of the fraction it shows.
//
// The file is read from its start as one sequence of items, three to a
// drawing (a label, the numerator, the denominator), in drawing order:
// - items are separated by commas and by line ends (LF or CRLF); a line that
//   holds nothing but blanks holds no item, so blank lines change nothing;
// - blanks (spaces, tabs) before an item are skipped; a UTF-8 byte-order
//   mark at the start of the file is skipped;
// - an item that begins with a double quote runs to the next double quote
//   on the same line, so it may hold commas; only blanks may follow the
//   closing quote before the separator;
// - the label is read and ignored; it may be empty;
// - the numerator and the denominator are whole numbers in decimal digits,
//   optionally followed by blanks; anything else in them (a decimal point,
//   a word, an empty item, a value outside -32768..32767) makes the file
//   damaged. So does a numerator below 0 or a denominator below 1: no
//   drawing shows such a fraction, and a stray minus sign or a 0 typed for a
//   denominator would otherwise leave a question the child cannot answer
//   as drawn;
// - exactly 240 items are read; whatever follows the 80th record is never
//   looked at;
// - a file larger than LimiteByte is damaged: the list of 80 drawings takes
//   a few kilobytes, and such a file is never read whole (it is not read at
//   all when its size is known beforehand).
// A piece of the file quoted in a message shows its control characters as
// U+FFFD. A list saved in UTF-16, or one that cannot be read whose lines end
// with a carriage return alone, is said to be so instead of quoted.
class ListaFigure
{
public:
    static constexpr int Figure = 80;
    static constexpr qint64 LimiteByte = 1024 * 1024;

    // The list's path relative to the content folder, as the messages name it.
    static QString NomeRelativo();

    // Reads the list of the content folder "cartella". False when the list
    // is missing, unreadable, ends too soon or holds a bad number; Errore()
    // then says so in plain Italian. The tables are filled only on success.
    bool Leggi(const QString &cartella);

    // The same from an open device (the list's text), of which at most
    // LimiteByte + 1 bytes are read.
    bool Leggi(QIODevice &sorgente);

    // After a failed Leggi: what is wrong, as the message box shows it.
    const QString &Errore() const { return m_errore; }

    // Slot i, 1 to 80, is drawing «i.jpg»; slot 0 is never filled.
    std::int16_t Numeratore(int figura) const { return m_numeratori.at(figura); }
    std::int16_t Denominatore(int figura) const { return m_denominatori.at(figura); }

private:
    // Reads the 80 records from the list's text.
    bool Analizza(const QByteArray &contenuto);
    // Checks the item on line "riga" that holds the numerator (campo 1) or
    // the denominator (campo 2) of drawing "figura", and gives its value.
    // False, with Errore() set, when it is damaged.
    bool ControllaNumero(const QString &testo, int riga, int figura, int campo, std::int16_t &valore);
    // The list ended before item "campo" (0 the label) of drawing "figura".
    bool Incompleta(int figura, int campo, int rigaUltimo);
    bool Danneggiato(const QString &perche);
    bool TroppoGrande();

    std::array<std::int16_t, Figure + 1> m_numeratori{};
    std::array<std::int16_t, Figure + 1> m_denominatori{};
    QString m_errore;
};
