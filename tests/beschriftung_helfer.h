#pragma once
// The colours of a check box's or option's caption as drawn: the darkest
// and the lightest pixel of its text part (smoothing only takes a stroke's
// edge towards the face), and the face in the control's top right corner.

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include "platform/disabledlook.h"

struct Beschriftung {
  QColor dunkelste, hellste, grund;
};

inline Beschriftung GezeichneteBeschriftung(QAbstractButton* knopf) {
  QStyleOptionButton opt;
  opt.initFrom(knopf);
  const bool kaestchen = qobject_cast<QCheckBox*>(knopf);
  const QRect text = knopf->style()->subElementRect(
      kaestchen ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, knopf);
  const QImage ganz = knopf->grab().toImage();
  const QImage bild = ganz.copy(text);
  Beschriftung b{Qt::white, Qt::black, ganz.pixelColor(ganz.width() - 1, 0)};
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) {
      const QRgb p = bild.pixel(x, y);
      if (qGray(p) < qGray(b.dunkelste.rgb())) b.dunkelste = QColor(p);
      if (qGray(p) > qGray(b.hellste.rgb())) b.hellste = QColor(p);
    }
  return b;
}

// A disabled check box or option on a face of this colour is drawn etched:
// its text stands out from the face 3 : 1 and is lighter than the enabled
// text, over a white shadow that the enabled caption lacks.
inline void PruefenGeaetzt(QAbstractButton* knopf, const QColor& feld) {
  SCOPED_TRACE(knopf->objectName().toStdString());
  ASSERT_FALSE(knopf->isEnabled());
  const Beschriftung gesperrt = GezeichneteBeschriftung(knopf);
  ASSERT_EQ(gesperrt.grund, feld);
  EXPECT_GE(platform::contrastRatio(gesperrt.dunkelste, feld), platform::kDisabledTextContrast)
      << gesperrt.dunkelste.name().toStdString();
  EXPECT_EQ(gesperrt.hellste, QColor(Qt::white)) << "the etched shadow";
  knopf->setEnabled(true);
  const Beschriftung aktiv = GezeichneteBeschriftung(knopf);
  knopf->setEnabled(false);
  EXPECT_GT(platform::relativeLuminance(gesperrt.dunkelste), platform::relativeLuminance(aktiv.dunkelste) + 0.05)
      << "lighter than the enabled " << aktiv.dunkelste.name().toStdString();
  EXPECT_EQ(aktiv.hellste, feld) << "no shadow when enabled";
}
