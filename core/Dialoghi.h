#pragma once

class QString;

// The one place where the program asks the child something or tells it
// something in a message box. Every box is modal and titled "Le spartelle".
class Dialoghi
{
public:
    virtual ~Dialoghi() = default;

    // A question with Yes ("Sì", the default) and No; true on Yes.
    virtual bool ChiediSiNo(const QString &testo) = 0;
    // An information box with a single "OK".
    virtual void Informa(const QString &testo) = 0;
    // A warning with a single "OK", for content that is missing or damaged.
    virtual void Avvisa(const QString &testo) = 0;

    static QString Titolo();
    // A box's text as a screen reader should say it: each line a sentence,
    // without the runs of punctuation drawn to part the lines («---»).
    static QString TestoParlato(const QString &testo);
};
