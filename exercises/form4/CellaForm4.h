#pragma once

#include <QLabel>

// One square cell of a figure: a bordered label with no text, white until
// the child colours it. A click (press and release on the cell) is passed on
// with the cell's index, so that all cells share one handler.
class CellaForm4 : public QLabel
{
    Q_OBJECT
public:
    CellaForm4(int indice, QWidget *parent = nullptr);

    int Indice() const { return m_indice; }

    void ImpostaColore(const QColor &colore);
    QColor Colore() const;

signals:
    void Cliccata(int indice);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_indice;
    bool m_premuta = false;
};
