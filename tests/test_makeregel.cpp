// The make rule the picture maker leaves beside its stamp: every picture one
// prerequisite, whatever its name holds, or the build would look for files
// that are not there and draw the pictures on every build.
#include "makerule.h"

#include <gtest/gtest.h>

TEST(Makeregel, EveryPathStaysOnePrerequisite) {
  const struct {
    QString path;
    QByteArray inDerRegel;
  } cases[] = {
      {"/b/Tumbolin/Bitmap/Karteikartenlayout0.gif", "/b/Tumbolin/Bitmap/Karteikartenlayout0.gif"},
      {"/b/Tumbolin/Icons/Pin fest.ico", "/b/Tumbolin/Icons/Pin\\ fest.ico"},
      {"/mein Bau/Tumbolin/Button/Ja-Up.gif", "/mein\\ Bau/Tumbolin/Button/Ja-Up.gif"},
      {"/b/Tumbolin/Sound/tschüss.wav", "/b/Tumbolin/Sound/tsch\xc3\xbcss.wav"},
      {"/b/Nr#1/$HOME.gif", "/b/Nr\\#1/$$HOME.gif"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(picgen::makeRule("/b/bilder.stamp", {c.path}), "/b/bilder.stamp: \\\n  " + c.inDerRegel + "\n")
        << c.path.toStdString();
  EXPECT_EQ(picgen::makeRule("/b/bau stempel", {"/b/a b", "/b/c"}), "/b/bau\\ stempel: \\\n  /b/a\\ b \\\n  /b/c\n");
  EXPECT_EQ(picgen::makeRule("/b/s", {}), "/b/s:\n");
}
