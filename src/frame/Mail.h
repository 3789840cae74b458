#pragma once
// The mail link to the program's author: a "mailto:" link with recipient,
// copy, blind copy, subject and body, handed to the desktop's mail program.

#include <QString>

class QWidget;

// The author's mailbox as the menu and the toolbar pass it: display name
// and address, blanks and angle brackets already written as %20, %3C and
// %3E, and one closing blank.
extern const QString kAutorEmpfaenger;
// A second address of the author, for the copy.
extern const QString kAutorKopie;

// Adds one part ("cc=…", "bcc=…", "subject=…", "body=…") to the query.
void AnhaengenMailParameter(QString& strParameter, const QString& strNeu);

// The link: "mailto:", the recipient, and "?" with the given parts joined
// by "&" in the order cc, bcc, subject, body. Nothing is encoded.
QString ErstellenMaillink(const QString& strAn, const QString& strCC, const QString& strBCC,
                          const QString& strBetreff, const QString& strText);

// Opens the user's mail program with a new message filled in.
void SchreibenMail(QWidget* owner, const QString& strAn, const QString& strCC, const QString& strBCC,
                   const QString& strBetreff, const QString& strText);

// What the menu item and the toolbar button do.
void SchreibenMailAnAutor(QWidget* owner);
