#pragma once

#include "Classes/guiTwo/TouchBlocker.h"
#include "Classes/mycode/Prelude.h"

#include <string>

/// The base of every popup: a mask over the window with a background in its middle, to which the content is added.
///
/// The mask's colour decides the kind. `kNoMaskColor` is a panel that slides in and lets touches pass, `kToastColor`
/// a toast that hides itself, and any other a modal dialog that pops in and swallows every touch.
/// An override of the stage hooks need not call this class's.
class vktUIDialog : public ColorLayer {
public:
    static constexpr Rgba kToastColor{0, 0, 0, 1};
    /// The node names by which a scene finds an open panel or toast.
    static constexpr const char* kPanelName = "0000";
    static constexpr const char* kToastName = "0001";
    static constexpr int kShowZOrder = 500;

    vktUIDialog();

    /// An empty name gives an empty background. False, and no background, when the picture is missing.
    bool initWithBackground(const std::string& image, Rgba color = kMaskColor);
    /// For a dialog that adds to its background at once: a missing picture gives an empty one.
    NineSlice* initPanel(const std::string& image, Rgba color = kMaskColor);
    NineSlice* getBackground() const { return m_background; }
    void setBackgroundSize(float width, float height);
    /// Takes effect at the next `show`.
    void setBgColor(Rgba color) { m_bgColor = color; }

    /// These two are about the background, when there is one.
    Vec2 getPosition() const;
    void setPosition(float x, float y) override;
    using ColorLayer::setPosition;

    /// Null stands for the running scene.
    virtual void show(Node* parent = nullptr);
    /// Acts once: a dialog is never shown again.
    virtual void hide();
    bool isHiding() const { return m_hiding; }

    /// Without animation the dialog comes and goes at once.
    void setAnimated(bool animated) { m_animated = animated; }
    void setCleanupOnRemove(bool cleanup) { m_cleanupOnRemove = cleanup; }

    /// Run on the background in place of the pop-in, and before the removal.
    const Action& getShowAct() const { return m_showAct; }
    void setShowAct(Action action) { m_showAct = std::move(action); }
    const Action& getHideAct() const { return m_hideAct; }
    void setHideAct(Action action) { m_hideAct = std::move(action); }

protected:
    /// Only a modal dialog is asked. It takes every touch while it is visible.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return visible(); }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    /// Removes the dialog. One that goes at once, without an exit action, does not come here.
    virtual void onHideActionEnd() { leaveParent(); }

private:
    enum class Kind { Modal, Panel, Toast };

    void applyBgColor();
    void playEntry();
    void upHide() { hide(); }
    void leaveParent();

    Rgba m_bgColor = kMaskColor;
    Kind m_kind = Kind::Modal;
    NineSlice* m_background = nullptr;
    Action m_showAct;
    Action m_hideAct;
    bool m_animated = true;
    bool m_cleanupOnRemove = false;
    bool m_hiding = false;
};

/// A dialog that sparkles wherever its mask is touched.
class SparkleDialog : public vktUIDialog {
protected:
    bool onTouchBegan(const Touch& touch) override;
};
