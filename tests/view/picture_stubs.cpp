// The pictures of a screen are loaded by the view's creation code, which these logic tests do
// not need: when it is not linked in, the entry reset's picture loads do nothing. Weak, so the
// real loaders win wherever they are linked.
#include "view/viewpictures.h"

namespace ralvik {

[[gnu::weak]] void CViewPictures::LoadMarkingPicture() {}
[[gnu::weak]] void CViewPictures::LoadAppearancePicture() {}
[[gnu::weak]] void CViewPictures::LoadTablePicture() {}

}  // namespace ralvik
