// CViewPictures: the view's picture store and loaders. The resource bitmaps (Res/<id>.bmp) and
// the fixed pictures of Graf are read when the view is created, before the window exists: the
// start page's bitmaps and the buttons' bitmaps decoded at once (the first paint draws them),
// the rest kept compressed and decoded the first time a paint asks for them, so that no paint
// reads a file for them. The marking, appearance and table pictures of the current screen are
// loaded by the entry reset and the mouse presses, and the handbook picture by the page that
// shows it; those pictures themselves are the view's (m_markingPicture, ...).
#pragma once
#include <cstddef>
#include <map>
#include <string>

#include "platform/picture.h"

namespace ralvik {

class CRalvikView;

class CViewPictures {
public:
    explicit CViewPictures(CRalvikView& view) : m_view(view) {}
    CViewPictures(const CViewPictures&) = delete;
    CViewPictures& operator=(const CViewPictures&) = delete;

    // Reads every picture of the view's creation from the program folder (see above) and
    // measures the pictures whose sizes the screens lay out by (sample grids, the parameter
    // table of the microcircuit pages).
    void ReadAtCreation();
    // The pictures of the screens after the start page, read once: at creation, or on leaving the
    // start page when m_screenPicturesOnLeaving was set before creation (a window that shows its
    // start page first).
    void ReadScreenPictures();
    bool m_screenPicturesOnLeaving = false;

    // <program folder>/<subfolder>/<fileName>.
    std::string MakeDataPath(const std::string& subfolder, const std::string& fileName) const;
    // A resource bitmap (Res/<id>.bmp) with its height and width (0 when missing); kept by id.
    platform::PicturePtr LoadBitmapSize(int resourceId, int& height, int& width);
    // A picture of Graf, read now (not kept); m_lastLoadResult says whether it loaded.
    platform::PicturePtr LoadGrafPicture(const std::string& fileName);
    // A kept bitmap or fixed picture, decoded on first use; null when it was not read.
    platform::PicturePtr Bitmap(int resourceId) const;
    platform::PicturePtr GrafPicture(const std::string& fileName) const;
    // Packs the bytes of the pictures not decoded yet (the window calls it once it is up, so the
    // start does not wait for it); returns the bytes they hold.
    std::size_t CompactDeferredPictures() const;

    // Pictures of the current screen: the marking picture by kind, standard, variant and body
    // variant (a screen without a rule keeps the previous one), the strip of body variants with
    // the grid's rows, and the table picture.
    void LoadMarkingPicture();
    void LoadAppearancePicture();
    void LoadTablePicture();
    // Releases the handbook picture and loads folder/name.gif under the program folder (folder ""
    // is the program folder itself); name must be a plain file name. Keeps and returns the result.
    bool LoadHandbookPicture(const std::string& folder, const std::string& name);

    // Decoded pictures by file name / resource id; an entry here wins over a deferred one.
    std::map<std::string, platform::PicturePtr> m_grafPictures;
    std::map<int, platform::PicturePtr> m_bitmaps;
    // The fixed pictures and the bitmaps without a stored size, read at creation and decoded when
    // a paint first asks for them.
    std::map<std::string, platform::DeferredPicturePtr> m_deferredGrafPictures;
    std::map<int, platform::DeferredPicturePtr> m_deferredBitmaps;
    int m_lastLoadResult = 0;  // 0 after a successful load of a Graf picture
    bool m_screenPicturesRead = false;

private:
    CRalvikView& m_view;
};

}  // namespace ralvik
