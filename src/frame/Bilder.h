#pragma once
// The main window's pictures, drawn by the program: the toolbar's image
// list, the menu bitmaps, the window icon, the status panel icons and the
// mouse pointer. The pointer is also a file of the program folder,
// "Icons/Cursor/Pfeil_rechts_oben.ico", which the window loads again on
// every mouse move; the build writes it with the other program pictures.

#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QString>

// Image n (1 to 37) of the toolbar's image list ImageList1, 18 x 18 pixels.
// What each shows is in the toolbar table (Befehle.h); images 22 to 26 and
// 35 are spares that no button shows at start.
QImage Werkzeugbild(int n);

// Image n (1 to 28) of the menu image list menuList: 13 x 13 pixels; the
// 28th, which no item shows, is an 18 x 18 icon.
QImage Menuebild(int n);

// The main window's icon (32 x 32 and 16 x 16).
QImage ZeichnenFenstersymbol(int groesse);
QIcon Fenstersymbol();

// The icons of status panels 1 to 3: calendar, clock, stopwatch (16 x 16).
QImage Panelsymbol(int panel);

// The mouse pointer of the main window's empty client area: an arrow that
// points to the upper right, 32 x 32, its tip at Mauszeigerspitze().
QImage Mauszeigerbild();
QPoint Mauszeigerspitze();
// The pointer's file, relative to the program folder.
QString Mauszeigerdatei();
