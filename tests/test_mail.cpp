/*
 * Tests the mail link that ErstellenMaillink assembles from recipient, cc, bcc, subject and body,
 * and the author mail that SchreibenMailAnAutor hands to the desktop. It also tests how platform
 * turns a raw link into a URL and picks the program that opens it. A RecordingUrlOpener collects
 * the URLs handed to the desktop for inspection. The opener search runs against a PATH built from
 * folders in a temporary directory.
 */
#include "frame/Mail.h"
#include "platform/desktop.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

// Parts follow the order cc, bcc, subject, body, and empty parts are left out. The first part
// present follows ?, later ones follow &, and blanks or & inside values stay as written. An empty
// recipient yields mailto: followed directly by the query.
TEST(Mail, LinkPartsInFixedOrderUnencoded) {
  const struct {
    QString an, cc, bcc, betreff, text, link;
  } cases[] = {
      {"a@b", "", "", "", "", "mailto:a@b"},
      {"a@b", "", "", "", "Hallo du", "mailto:a@b?body=Hallo du"},
      {"a@b", "c@d", "", "Tipps & Tricks", "", "mailto:a@b?cc=c@d&subject=Tipps & Tricks"},
      {"a@b", "c@d", "e@f", "S", "T", "mailto:a@b?cc=c@d&bcc=e@f&subject=S&body=T"},
      {"", "", "", "Tumbolin", "", "mailto:?subject=Tumbolin"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ErstellenMaillink(c.an, c.cc, c.bcc, c.betreff, c.text), c.link) << c.link.toStdString();

  // AnhaengenMailParameter puts ? before the first parameter of an empty query and & before each
  // later one.
  QString query;
  AnhaengenMailParameter(query, "cc=x");
  EXPECT_EQ(query, "?cc=x");
  AnhaengenMailParameter(query, "body=y");
  EXPECT_EQ(query, "?cc=x&body=y");
}

TEST(Mail, AuthorLinkReachesTheDesktopAsValidUrl) {
  platform::RecordingUrlOpener opener;
  // The recorder takes exactly one URL. In the parsed URL the blanks in the recipient path are
  // decoded, the body decodes fully, and bcc is absent because it was empty. The mouse pointer is
  // back to the default after the call.
  SchreibenMailAnAutor(nullptr);
  ASSERT_EQ(opener.opened.size(), 1);
  const QUrl url = opener.opened.first();
  EXPECT_TRUE(url.isValid());
  EXPECT_EQ(url.scheme(), "mailto");
  EXPECT_EQ(url.path(), "Tumbolin Autor <autor@tumbolin-designer.example> ");
  const QUrlQuery q(url);
  EXPECT_EQ(q.queryItemValue("cc"), kAutorKopie);
  EXPECT_EQ(q.queryItemValue("subject"), "Tumbolin");
  EXPECT_EQ(q.queryItemValue("body", QUrl::FullyDecoded), "Hier eine Anmerkung zur Tumbolin :");
  EXPECT_FALSE(q.hasQueryItem("bcc"));
  EXPECT_EQ(platform::screenMousePointer(), platform::vbDefault);
  // The raw link keeps the query unencoded, while its recipient part appears percent-encoded.
  EXPECT_EQ(ErstellenMaillink(kAutorEmpfaenger, kAutorKopie, "", "Tumbolin", "Hier eine Anmerkung zur Tumbolin :"),
            "mailto:Tumbolin%20Autor%20%3Cautor@tumbolin-designer.example%3E ?cc=" + kAutorKopie +
                "&subject=Tumbolin&body=Hier eine Anmerkung zur Tumbolin :");
}

TEST(Mail, UmlautsAndBlanksBecomeAValidUrl) {
  // linkToUrl accepts a raw link containing a blank and an umlaut and gives a valid URL whose
  // subject decodes back unchanged.
  const QUrl url = platform::linkToUrl("mailto:a@b?subject=Spiele für Gruppen");
  EXPECT_TRUE(url.isValid());
  EXPECT_EQ(QUrlQuery(url).queryItemValue("subject", QUrl::FullyDecoded), "Spiele für Gruppen");
}

// The opener is looked for along the PATH given, as Qt's desktop services
// look for it: xdg-open first; for a web link (not a mail link nor a
// file) the browser named in DEFAULT_BROWSER, else BROWSER; then the
// desktop's own opener; then a known browser. Nothing where none is
// found, also where the PATH is empty.
TEST(Mail, TheDesktopsOpenerIsFoundAsQtFindsIt) {
  QTemporaryDir ordner;
  // Each program in a folder of its own, for the PATH to give or not; a
  // file that cannot run does not count.
  const auto anlegen = [&ordner](const QString& name, bool ausfuehrbar) {
    QDir(ordner.path()).mkdir(name);
    QFile programm(ordner.filePath(name + '/' + name));
    programm.open(QIODevice::WriteOnly);
    // A shell header is enough content; only the owner execute bit decides whether the file
    // counts.
    programm.write("#!/bin/sh\n");
    programm.close();
    if (ausfuehrbar) programm.setPermissions(programm.permissions() | QFile::ExeOwner);
  };
  for (const char* name : {"xdg-open", "firefox", "opera", "meinbrowser", "kfmclient", "gnome-open"})
    anlegen(name, true);
  // The dateiname folder holds a file named xdg-open without the execute bit. A PATH through that
  // folder finds no usable xdg-open, so the search moves on: to opera in one case and to nothing
  // when it is the only folder.
  anlegen("dateiname", false);
  QFile::rename(ordner.filePath("dateiname/dateiname"), ordner.filePath("dateiname/xdg-open"));
  const struct {
    QStringList pfad, variablen;
    const char* url;
    QStringList befehl;  // the program as found in its folder, and its arguments
  } faelle[] = {
      {{"firefox", "xdg-open"}, {}, "mailto:a@b", {"xdg-open"}},
      {{"firefox", "xdg-open"}, {"BROWSER=meinbrowser"}, "https://example.org", {"xdg-open"}},
      {{"firefox", "meinbrowser"}, {"BROWSER=meinbrowser"}, "https://example.org", {"meinbrowser"}},
      {{"firefox", "meinbrowser"}, {"BROWSER=meinbrowser"}, "mailto:a@b", {"firefox"}},
      {{"firefox", "meinbrowser"}, {"BROWSER=meinbrowser"}, "file:///tmp/a.pdf", {"firefox"}},
      {{"firefox", "meinbrowser"}, {"DEFAULT_BROWSER=meinbrowser", "BROWSER=firefox"}, "http://example.org",
       {"meinbrowser"}},
      {{"firefox", "kfmclient"}, {"XDG_CURRENT_DESKTOP=kde"}, "mailto:a@b", {"kfmclient", "exec"}},
      {{"firefox", "kfmclient"}, {}, "mailto:a@b", {"firefox"}},
      {{"opera", "gnome-open"}, {"GNOME_DESKTOP_SESSION_ID=1"}, "mailto:a@b", {"gnome-open"}},
      {{"dateiname", "opera"}, {}, "mailto:a@b", {"opera"}},
      {{"dateiname"}, {}, "mailto:a@b", {}},
      {{}, {}, "mailto:a@b", {}},
  };
  for (const auto& f : faelle) {
    // The environment starts empty, so only the PATH built from these folders and the listed
    // variables are seen. Each variable splits at its first =.
    QProcessEnvironment umgebung;
    QStringList pfad;
    for (const QString& name : f.pfad) pfad << ordner.filePath(name);
    umgebung.insert("PATH", pfad.join(':'));
    for (const QString& variable : f.variablen) umgebung.insert(variable.section('=', 0, 0), variable.section('=', 1));
    QStringList erwartet = f.befehl;
    // Only the program is expanded to its full path in its folder; arguments such as exec stay as
    // written.
    if (!erwartet.isEmpty()) erwartet.first() = ordner.filePath(erwartet.first() + '/' + erwartet.first());
    // Joining both commands into std::string makes gtest print them readably on failure.
    EXPECT_EQ(platform::desktopOpener(QUrl(f.url), umgebung).join(' ').toStdString(), erwartet.join(' ').toStdString())
        << f.pfad.join(':').toStdString() << " " << f.variablen.join(' ').toStdString() << " " << f.url;
  }
}
