#pragma once

#include <QMetaType>
#include <QString>

#include <functional>

// Things that can stand where a content file should be and are not a file
// one can read: made at a given path (replacing what is there), so that a
// table of cases runs the same reader over each of them.
namespace FileStrani {
enum class Tipo {
    Fifo,                // a named pipe, with nobody writing to it
    DispositivoZero,     // a link to /dev/zero: no size, no end
    DispositivoCasuale,  // a link to /dev/urandom
    Cartella,            // a folder of that name
    CicloLink,           // a symbolic link to itself
    Illeggibile,         // a plain file with no read permission
    CartellaIlleggibile, // the file is there, its folder cannot be entered
};

// Makes "tipo" at "percorso". For Illeggibile and CartellaIlleggibile a
// file already there keeps its bytes and loses its permissions (or its
// folder does), so that only the permissions keep it from being read.
// False when it could not be made.
bool Crea(Tipo tipo, const QString &percorso);

// Whether "tipo" only holds against a user without privileges: root reads
// through any permission.
bool DipendeDaiPermessi(Tipo tipo);

// Runs "prova" as an ordinary user, so that permissions count: as it is
// when this process has no privileges, otherwise in a child process that
// drops them (to nobody) first. Gives what "prova" gave, or -1 when the
// child could not be started or died; "prova" must give 0 or more. The
// folders on the way to the files must be open to everyone (see Apri).
int ComeUtenteComune(const std::function<int()> &prova);

// Opens a folder (a QTemporaryDir is made for its owner only) to be
// entered and read by everyone.
bool Apri(const QString &cartella);
} // namespace FileStrani

Q_DECLARE_METATYPE(FileStrani::Tipo)
