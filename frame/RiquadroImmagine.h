#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// A picture box: shows a picture file stretched to fill the box, with no
// border. The file is decoded at the size it is shown (the box's size in
// device pixels), so a large JPEG costs no more than a small one; only a
// JPEG whose header gives a sensible size is decoded at all. A file that is
// missing or cannot be decoded leaves the box light, with a short note and
// the name its screen gives it, so that whoever looks after the content
// sees what to fix.
class RiquadroImmagine : public QWidget
{
    Q_OBJECT
public:
    enum class Stato { Vuoto, Mostrata, Mancante, Illeggibile };

    explicit RiquadroImmagine(QWidget *parent = nullptr);

    // Replaces the picture with the file at "percorso"; "nome" is how the
    // note names it when the file cannot be shown (its file name if empty).
    void Carica(const QString &percorso, const QString &nome = QString());

    const QString &Percorso() const { return m_percorso; }
    Stato StatoImmagine() const { return m_stato; }
    // The note the box shows when it cannot show the picture; empty otherwise.
    QString Avviso() const;
    // The decoded picture, as large as the box in device pixels.
    const QPixmap &Pixmap() const { return m_pixmap; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize PixelMostrati() const;
    void Decodifica();

    QString m_percorso;
    QString m_nome;
    Stato m_stato = Stato::Vuoto;
    QPixmap m_pixmap;
    QSize m_pixelChiesti;
};
