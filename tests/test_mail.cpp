#include "frame/Mail.h"
#include "platform/desktop.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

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

  QString query;
  AnhaengenMailParameter(query, "cc=x");
  EXPECT_EQ(query, "?cc=x");
  AnhaengenMailParameter(query, "body=y");
  EXPECT_EQ(query, "?cc=x&body=y");
}

TEST(Mail, AuthorLinkReachesTheDesktopAsValidUrl) {
  platform::RecordingUrlOpener opener;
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
  EXPECT_EQ(ErstellenMaillink(kAutorEmpfaenger, kAutorKopie, "", "Tumbolin", "Hier eine Anmerkung zur Tumbolin :"),
            "mailto:Tumbolin%20Autor%20%3Cautor@tumbolin-designer.example%3E ?cc=" + kAutorKopie +
                "&subject=Tumbolin&body=Hier eine Anmerkung zur Tumbolin :");
}

TEST(Mail, UmlautsAndBlanksBecomeAValidUrl) {
  const QUrl url = platform::linkToUrl("mailto:a@b?subject=Spiele für Gruppen");
  EXPECT_TRUE(url.isValid());
  EXPECT_EQ(QUrlQuery(url).queryItemValue("subject", QUrl::FullyDecoded), "Spiele für Gruppen");
}
