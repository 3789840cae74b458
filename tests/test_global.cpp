/*
 * Tests the frame's shared helpers: pixel-to-twips conversion, list heights, selecting a line
 * edit's text, splitting paths, formatting elapsed seconds, shortening text in the middle and
 * dragging a window with the pointer. Several cases check that results beyond the Integer range
 * raise VbError.
 */
#include "frame/Global.h"
#include "platform/vberror.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace platform;

TEST(Global, PixelsToTwips) {
  Integer x = 8, y = 31;
  // Both coordinates are scaled by 15 twips per pixel in place: 8 x 15 = 120 and 31 x 15 = 465.
  UmrechnenPixelInTwips(x, y);
  EXPECT_EQ(x, 120);
  EXPECT_EQ(y, 465);
  Integer big = 2200, small = 1;
  // 2200 x 15 = 33000 lies beyond the range an Integer holds here, so the call throws.
  EXPECT_THROW(UmrechnenPixelInTwips(big, small), VbError);
  EXPECT_EQ(big, 2200);  // left as it was
  double dx = 2.5, dy = 4;
  // The double overload applies the same factor without rounding: 2.5 x 15 = 37.5.
  UmrechnenPixelInTwips(dx, dy);
  EXPECT_EQ(dx, 37.5);
  EXPECT_EQ(dy, 60);
}

TEST(Global, ListHeight) {
  EXPECT_EQ(Listenhoehe(10, 8.25), 157);  // 11 x 26 x 8.25 / 15 = 157.3
  EXPECT_EQ(Listenhoehe(0, 8.25), 14);    // room for one row even with none
  EXPECT_EQ(Listenhoehe(52, 8.25), 758);
  // A row count this large pushes the computed height out of range.
  EXPECT_THROW(Listenhoehe(100000000, 8.25), VbError);
  QComboBox cmb;
  for (int i = 0; i < 30; ++i) cmb.addItem(QString::number(i));
  cmb.setCurrentIndex(4);
  // Asking for 16 rows gives maxVisibleItems 17, and the call leaves the items and the current
  // selection alone.
  SetzenListenhoehe(&cmb, 16);
  EXPECT_EQ(cmb.maxVisibleItems(), 17);
  EXPECT_EQ(cmb.currentIndex(), 4);
  EXPECT_EQ(cmb.count(), 30);
}

TEST(Global, SelectsWholeText) {
  QLineEdit txt("Spiel ohne Namen");
  MarkierenText(&txt);
  EXPECT_EQ(txt.selectionStart(), 0);
  EXPECT_EQ(txt.selectedText(), "Spiel ohne Namen");
}

TEST(Global, PathParts) {
  const struct {
    const char* path;
    const char* file;
    const char* folder;
  } cases[] = {
      {"/home/a/M 03 Zeitungen/b.tmb", "b.tmb", "/home/a/M 03 Zeitungen/"},
      {"b.tmb", "b.tmb", ""},
      {"/home/a/", "", "/home/a/"},
      {"", "", ""},
  };
  // The cases cover a full path, a bare name, a trailing slash (empty file name) and an empty path
  // (both parts empty).
  for (const auto& c : cases) {
    EXPECT_EQ(ErmittelnDateiname(QString::fromUtf8(c.path)), c.file) << c.path;
    EXPECT_EQ(ErmittelnDateinameAusPfad(QString::fromUtf8(c.path)), c.file) << c.path;
    EXPECT_EQ(ErmittelnOrdnerAusPfad(QString::fromUtf8(c.path)), c.folder) << c.path;
    // Folder and file name joined give back the whole path in every case.
    EXPECT_EQ(ErmittelnOrdnerAusPfad(c.path) + ErmittelnDateinameAusPfad(c.path), c.path);
  }
  // With its last slash at index 40000 the two file-name helpers disagree, although they agree on
  // all the short paths above.
  const QString huge = QString(40000, 'a') + "/x.tmb";
  EXPECT_EQ(ErmittelnDateiname(huge), "");  // beyond a 16-bit position
  EXPECT_EQ(ErmittelnDateinameAusPfad(huge), "x.tmb");
}

TEST(Global, ElapsedTimeText) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {0, "00:00:00"},     {59.4, "00:00:59"},      {59.5, "00:01:00"}, {58.5, "00:00:58"},
      {125.4, "00:02:05"}, {59.6, "00:01:00"},      {3599.6, "01:00:00"}, {86399, "23:59:59"},
      {360000, "100:00:00"}, {-125, "00:02:05"},
  };
  // Halves round to the even second, 58.5 to 58 and 59.5 to 60; hours are not wrapped at 24, so
  // 360000 s is 100 hours, and a negative time is shown by its size.
  for (const auto& c : cases) EXPECT_EQ(FormatierenZeit(c.seconds), c.text) << c.seconds;
  // 32768 hours is one more than the largest 16-bit hour count, so formatting throws.
  EXPECT_THROW(FormatierenZeit(32768.0 * 3600), VbError);
}

TEST(Global, ShortensTextInTheMiddle) {
  const struct {
    QString text;
    double width;
    double factor;
    QString result;
    QString trimmed;
    double widthAfter;
  } cases[] = {
      {"  kurz  ", 40, 1.05, "kurz", "kurz", 40},
      {QString(20, 'x'), 20, 1, "xxxxxxxxx ... xxxxxxxxx", QString(20, 'x'), 20},  // equal: shortened, 23 chars
      {"abcdef", 2, 1, " ... ", "abcdef", 2},                                        // n = 1
      {"abcdef", 0, 1, "", "abcdef", 0},                                             // n - 1 < 0
      {"abcdef", 0, 0, "", "abcdef", 0},                                             // 0 / 0
      {"abc", 37.5, 1.05, "abc", "abc", 38.5},                                       // fraction raised
  };
  // Text and width are passed by reference: the text comes back trimmed only in the first case,
  // where it fits, and the width changes only where it had a fraction, as 37.5 becoming 38.5.
  for (auto c : cases) {
    QString text = c.text;
    double width = c.width;
    EXPECT_EQ(KuerzenText(text, width, c.factor), c.result) << c.text.toStdString() << " " << c.width;
    EXPECT_EQ(text, c.trimmed);
    EXPECT_EQ(width, c.widthAfter);
  }
  // The main window's call: 60 characters into a panel of 3000 twips.
  QString name;
  for (int i = 0; i < 60; ++i) name += QChar('A' + i % 26);
  // The panel width in twips divided by 80 twips per character, the width the main window passes.
  double width = 3000.0 / 80;
  const QString shortened = KuerzenText(name, width, 1.05);
  EXPECT_EQ(width, 38.5);
  EXPECT_EQ(shortened.size(), 39);
  EXPECT_EQ(shortened, name.left(17) + " ... " + name.right(17));
}

TEST(Global, WindowFollowsThePointerUntilRelease) {
  QWidget window;
  window.setGeometry(100, 100, 200, 100);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QPoint start = window.pos();
  QPoint cursor = window.mapToGlobal(QPoint(10, 10));
  // The global cursor position at the start of the drag is handed over; moves with the left button
  // held then shift the window by the same offset as the pointer.
  VerschiebenFenster(&window, cursor);
  auto moveTo = [&](const QPoint& global, Qt::MouseButtons buttons) {
    QMouseEvent move(QEvent::MouseMove, window.mapFromGlobal(global), global, Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
  };
  moveTo(cursor + QPoint(30, 20), Qt::LeftButton);
  EXPECT_EQ(window.pos(), start + QPoint(30, 20));
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(cursor + QPoint(30, 20)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &release);
  // Lets anything posted while handling the release run before the next move is checked.
  QApplication::processEvents();
  moveTo(cursor + QPoint(80, 80), Qt::NoButton);
  EXPECT_EQ(window.pos(), start + QPoint(30, 20));
}
