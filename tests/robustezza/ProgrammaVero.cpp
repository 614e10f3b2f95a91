#include "ProgrammaVero.h"

#include "Banco.h"

#include "app/FormMenu.h"
#include "exercises/form1/Form1.h"
#include "exercises/form2/Form2.h"
#include "exercises/form3/Form3.h"
#include "exercises/form4/Form4.h"
#include "exercises/form5/Form5.h"
#include "frame/Pulsante.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>

ProgrammaVero::ProgrammaVero(const QString &cartellaContenuti, std::uint64_t seme)
    : caso(seme)
    , riproduttore(Suoni::Percorsi(cartellaContenuti))
    , suoni(caso, riproduttore, cartellaContenuti)
    , cartella(cartellaContenuti)
    , ambiente{caso, punteggio, suoni, dialoghi, cartella}
    , navigatore(ambiente, [] {})
{
    navigatore.RegistraEsercizio(1, [](Ambiente &a, Navigazione &n) { return new Form1(a, n); });
    navigatore.RegistraEsercizio(2, [](Ambiente &a, Navigazione &n) { return new Form2(a, n); });
    navigatore.RegistraEsercizio(3, [](Ambiente &a, Navigazione &n) { return new Form3(a, n); });
    navigatore.RegistraEsercizio(4, [](Ambiente &a, Navigazione &n) { return new Form4(a, n); });
    navigatore.RegistraEsercizio(5, [](Ambiente &a, Navigazione &n) { return new Form5(a, n); });
    m_guardia.setInterval(200);
    connect(&m_guardia, &QTimer::timeout, this, [this] {
        if (QWidget *m = QApplication::activeModalWidget()) {
            Modali << m->windowTitle();
            if (auto *d = qobject_cast<QDialog *>(m))
                d->reject();
            else
                m->close();
        }
    });
    m_guardia.start();
}

ProgrammaVero::~ProgrammaVero()
{
    Banco::ChiudiTutto();
}

FormEsercizio *ProgrammaVero::ApriEsercizio(int numero)
{
    navigatore.VaiAlMenu(navigatore.SchermoAperto());
    auto *menu = qobject_cast<FormMenu *>(navigatore.SchermoAperto());
    if (!menu || numero < 1 || numero > 5)
        return nullptr;
    Pulsante *pulsanti[] = {menu->Command6, menu->Command2, menu->Command3, menu->Command4, menu->Command5};
    pulsanti[numero - 1]->click();
    QPointer<FormEsercizio> esercizio = qobject_cast<FormEsercizio *>(navigatore.SchermoAperto());
    if (!esercizio)
        return nullptr;
    // A screen that cannot start goes back to the menu while we wait, and is
    // deleted under our feet: only the guarded pointer is used.
    if (!QTest::qWaitFor([&] { return !esercizio || esercizio->isActiveWindow(); }, 5000) || !esercizio)
        return nullptr;
    if (!QTest::qWaitFor([&] { return !esercizio || esercizio->Entrato(); }, 5000) || !esercizio)
        return nullptr;
    QCoreApplication::processEvents();
    if (!esercizio || esercizio->Abbandonato())
        return nullptr;
    return esercizio;
}
