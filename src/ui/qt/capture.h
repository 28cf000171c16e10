// A copy of a rectangle of the screen (the menus' shadows are drawn over it).
#pragma once
#include "platform/gdi.h"
#include "platform/picture.h"

namespace ralvik {

// nullptr when there is no screen or the grab fails. The picture belongs to the caller.
platform::PicturePtr CaptureScreenRect(const platform::CRect& r);

}  // namespace ralvik
