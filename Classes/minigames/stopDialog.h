#pragma once

#include "Classes/guiTwo/vktUIDialog.h"

/// A dialog that can bring whatever lies behind it to a standstill.
class stopDialog final : public vktUIDialog {
public:
    /// Stops the actions of the node and of all its descendants. Null is skipped.
    static void onStopAllActions(Node* node);
};
