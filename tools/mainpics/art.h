// The pictures of the main window, each drawn by code at the size the screens rely on.
#pragma once
#include <QImage>
#include <map>

namespace mainpics {

// Start page (drawn on the page's own colours, since they are copied without a mask).
QImage Logo();             // 130: 262 x 282
QImage Separator();        // 134: 2 x 400
QImage HeaderIcon();       // 386: 24 x 24
QImage NewsTitleIcon();    // 364: 13 x 16
QImage NewsBullet();       // 365: 11 x 14

// Canvas buttons. States: 0 disabled, 1 normal, 2 pressed, 3 hover.
QImage NavButton(bool next, int state);  // 24 x 24
QImage GridArrow(bool up, int state);    // 17 x 17
// Start check box: checked or not, with or without hover. 13 x 13.
QImage CheckBox(bool checked, bool hover);
QImage ScrollStrip();      // Graf/scroll.bmp: 19 x 363, under both arrows of the variant grid

// Dialogs.
QImage AboutHeader();      // 282: 55 x 58
QImage AdvertLogo();       // 270: 163 x 107, the advertiser's yellow placeholder
QImage MagazineCover();    // 428: 111 x 157
QImage DialogIcon(int id); // 223 mail, 241 web site, 325 guest book, 326 forum: 32 x 32
QImage ProgramIcon();      // 48 x 48

// One 16 x 15 toolbar image for a command, on the mask colour RGB(192,192,192).
QImage ToolbarImage(unsigned command);

}  // namespace mainpics
