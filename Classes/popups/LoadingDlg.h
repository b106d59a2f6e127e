#pragma once

#include "Classes/guiTwo/vktUIDialog.h"

#include <string>
#include <vector>

using TexturePreloadList = std::vector<std::string>;

/// Hair is dyed from its pixels before it is shown, so a texture of the grey picture would be of no use.
bool isDyedHair(const std::string& file);

/// Covers the screen while the next scene's pictures are loaded: the first in the background, the rest one a frame.
/// Add it to the scene as a plain child; it is never `show`n.
class LoadingDlg final : public SparkleDialog {
public:
    explicit LoadingDlg(TexturePreloadList paths);
    static LoadingDlg* create(TexturePreloadList paths) { return make<LoadingDlg>(std::move(paths)); }

    /// Runs once, after the last picture.
    void setLoadResCallBack(Callback callback) { m_loadEndCallback = std::move(callback); }

    /// The index of the last file whose loading has begun.
    int getHadLoadTextureNum() const { return m_hadLoadTextureNum; }
    void setHadLoadTextureNum(int index) { m_hadLoadTextureNum = index; }

private:
    void loadGameRes();
    void loadingCallBack();
    void updateZairu(); ///< zairu: "load"

    TexturePreloadList m_paths;
    int m_hadLoadTextureNum = 0;
    Callback m_loadEndCallback;
    LoadTicket m_firstLoad;
    std::vector<std::shared_ptr<const Image>> m_hairPixels;
};
