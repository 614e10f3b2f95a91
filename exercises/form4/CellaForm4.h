#pragma once

#include <QLabel>

// One square cell of a figure: a bordered label with no text, white until
// the child colours it. A click (press and release on the cell) is passed on
// with the cell's index, so that all cells share one handler. From the
// keyboard the cell with the focus is coloured or cleared by the space bar,
// once per press, when it is released, as a button is pressed (Enter does
// the same); the arrows and Home and End ask to move to another cell of the
// figure. A screen reader meets each cell as a button that says whether it
// is coloured; its screen tells each change.
class CellaForm4 : public QLabel
{
    Q_OBJECT
public:
    // Where the arrows ask to go from a cell.
    enum class Verso { Precedente, Successiva, Prima, Ultima };

    CellaForm4(int indice, QWidget *parent = nullptr);

    int Indice() const { return m_indice; }

    void ImpostaColore(const QColor &colore);
    QColor Colore() const;
    bool Colorata() const;

    // The cell's place among the cells of its figure in reading order, 1 to
    // "totale", which a screen reader says with it.
    void ImpostaPosto(int posto, int totale);
    int Posto() const { return m_posto; }
    int Totale() const { return m_totale; }

    // What a screen reader calls the cell: «casella 3 di 5, colorata».
    QString NomeAccessibile() const;

    // The cell's own action, as a click on it (a screen reader's "toggle").
    void Attiva() { emit Cliccata(m_indice); }

signals:
    void Cliccata(int indice);
    void Spostamento(int indice, CellaForm4::Verso verso);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_indice;
    int m_posto = 0;
    int m_totale = 0;
    bool m_premuta = false;
    // The space bar (or Enter) went down on this cell, and has not come up yet.
    bool m_spazioPremuto = false;
};
