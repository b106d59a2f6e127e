#pragma once

#include "Classes/guiTwo/vktUIDialog.h"

/// Base of the dialogs that show one locked item on a plate and can give it away for a video.
class VideoUnlockDialog : public SparkleDialog {
public:
    /// Runs once, when the item is unlocked. What that frees is up to the opener.
    const Callback& getUnlockedCall() const { return m_unlockedCall; }
    void setUnlockedCall(Callback callback) { m_unlockedCall = std::move(callback); }

protected:
    VideoUnlockDialog();
    ~VideoUnlockDialog() override;

    Node* plate() const { return m_plate; }
    /// While a video runs, and once the dialog is closing. A second finger can still be on a button then.
    bool isBusy() const;
    /// Shows the video, and unlocks the item if it is watched.
    void vedio_callBack();
    /// Tells the opener and closes.
    void finishUnlock();

private:
    void onLeaveStage() override;
    void vedioPlayEnd_callBackUp();
    static void vedioPlayEnd_callBack1();

    Node* m_plate = nullptr;
    Callback m_unlockedCall;
};
