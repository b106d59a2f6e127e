/*
 * Loads a list of pictures under a cover and then calls the owner. The first goes through the
 * background loader. When it is done, or at once for an empty list, a timer starts that calls
 * updateZairu every frame to take the next file, until the index reaches the end.
 */
#include "Classes/popups/LoadingDlg.h"

#include "Classes/popups/LoadingCover.h"

#include <utility>

namespace {

constexpr const char* kLoadTimer = "updateZairu";

} // namespace

bool isDyedHair(const std::string& file) {
    // By this test hair1/A1_top_a_1.png is dyed and hair1/Ab_1.png is not.
    return file.starts_with("hair1/") && (file.ends_with("/Aa.png") || file.find("_a_") != std::string::npos);
}

LoadingDlg::LoadingDlg(TexturePreloadList paths) : m_paths(std::move(paths)) {
    setColor(kNoMaskColor);
    loadGameRes();
}

void LoadingDlg::loadGameRes() {
    addLoadingCover(*this, 0);
    if (m_paths.empty())
        loadingCallBack();
    else
        m_firstLoad = textures().loadInBackground(m_paths.front(), [this](const TexturePtr&) { loadingCallBack(); });
}

void LoadingDlg::loadingCallBack() {
    timers().everyFrame(kLoadTimer, [this] { updateZairu(); });
}

void LoadingDlg::updateZairu() {
    // Index 0 was loaded in the background, so counting goes on at 1. Three files take two frames
    // here, and the third frame reports the end.
    const auto index = static_cast<std::size_t>(++m_hadLoadTextureNum);
    if (index < m_paths.size()) {
        // The vector shares ownership of the hair images, which keeps them in memory while this
        // dialog exists.
        if (const std::string& file = m_paths[index]; isDyedHair(file))
            m_hairPixels.push_back(Image::loadShared(file));
        else
            textures().load(file);
        return;
    }
    m_loadEndCallback();
    setVisible(false);
    timers().cancel(kLoadTimer);
}
