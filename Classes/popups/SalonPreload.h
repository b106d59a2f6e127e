#pragma once

#include "Classes/popups/LoadingDlg.h"
#include "engine/render/ImageAhead.h"

using HairAhead = std::vector<engine::ImageAhead>;

// What a `LoadingDlg` loads before the salon opens. `openSalon` adds the sheets' frames itself.

/// Makes the next play a free one or a level, with a customer whose face is drawn at random.
void chooseSalonPlay(bool freeStyling);

/// The face that the progress model names, unwashed and in her plainest hair. The dress-up scene needs these too.
TexturePreloadList customerPreloadList();

/// Has the room and the customer decoded on other threads, for a salon that is built in the next step.
/// Keep the result until then.
[[nodiscard]] HairAhead decodeSalonAhead();

/// Draws the next customer and her target look, and lists the sheets and the pictures of the two looks.
TexturePreloadList prepareSalonVisit();

/// The same with the salon's room, its controls and the customer's face: for the way from the home menu.
TexturePreloadList prepareFirstSalonVisit();
