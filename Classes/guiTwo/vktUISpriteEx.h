#pragma once

#include "Classes/mycode/Prelude.h"

#include <optional>
#include <string>
#include <vector>

/// A touchable sprite. A click is a press that starts inside, never jumps and never leaves.
/// An override of the stage hooks need not call this class's.
class vktUISpriteEx : public Sprite {
public:
    enum class TouchMode { OneByOne, AllAtOnce };

    /// How far the touchable area reaches beyond each edge.
    struct TouchPad {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };

    vktUISpriteEx();

    // These grow while pressed.
    static vktUISpriteEx* create(const std::string& name);
    static vktUISpriteEx* create(const std::string& name, Node* child);
    static vktUISpriteEx* createWithString(const std::string& text);
    static vktUISpriteEx* createWitNode(Node* node);

    // These do not.
    static vktUISpriteEx* create();
    static vktUISpriteEx* create(const std::string& normalName, const std::string& downName);
    static vktUISpriteEx* createWithSpriteFrameName(const std::string& name);
    static vktUISpriteEx* createWithSpriteFrame(Frame frame);

    /// The click sound of every sprite that has none of its own.
    static void setTouchMusic(std::string name) { m_touchMusic = std::move(name); }
    static bool parentVisible(const Node* node);

    // The callbacks receive the sprite, or the target that was set.
    const Callback& getBeginTouchCallback() const { return m_beginTouchCallback; }
    void setBeginTouchCallback(Callback callback) { m_beginTouchCallback = std::move(callback); }
    const Callback& getEndTouchCallback() const { return m_endTouchCallback; }
    void setEndTouchCallback(Callback callback) { m_endTouchCallback = std::move(callback); }
    void setCallbackTarget(Node* target) { m_callbackTarget = target; }

    /// Shows the picture at once.
    void setNormalSpriteFrame(const std::string& name);
    void setDownSpriteFrame(std::string name) { m_downFrameName = std::move(name); }
    void setString(std::string text);
    TextLabel* getStringLabel() const { return m_stringLabel; }
    void setEnableGray(bool grey);
    void setScale(float scale) override;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    void setZoomOnPress(bool zooms) { m_zoomOnPress = zooms; }
    /// Added to the scale while pressed.
    void setPressZoom(float zoom) { m_pressZoom = zoom; }
    void setPlayClickSound(bool plays) { m_playClickSound = plays; }
    void setClickSound(std::string name) { m_clickSound = std::move(name); }
    void setTouchPad(TouchPad pad) { m_touchPad = pad; }
    /// A longer step between two positions of the finger cancels the click.
    void moveM_AllowTouchMoveDis(float distance) { m_allowMoveDistance = distance; }
    void setSwallowTouches(bool swallows);
    void setTouchMode(TouchMode mode);
    /// Off, the sprite does not even listen.
    void setTouchEnable(bool enabled);

    /// The owner's own number for what the sprite stands for.
    int itemId() const { return m_itemId; }
    void setItemId(int id) { m_itemId = id; }

protected:
    virtual bool TouchBegin(const Touch& touch);
    virtual void TouchMoved(const Touch& touch);
    virtual void TouchEnded(const Touch& touch);
    virtual void TouchesBegan(const std::vector<Touch>& touches);
    virtual void TouchesMoved(const std::vector<Touch>& touches);
    virtual void TouchesEnded(const std::vector<Touch>& touches);

private:
    static inline std::string m_touchMusic;

    void regTouchEvent();
    bool reacts() const { return m_enabled && shown(); }
    bool isHit(const Touch& touch) const;
    void showPressed();
    void showAtRest();
    void click();

    Callback m_beginTouchCallback;
    Callback m_endTouchCallback;
    Weak<Node> m_callbackTarget;
    std::string m_normalFrameName;
    std::string m_downFrameName;
    std::string m_clickSound;
    TextLabel* m_stringLabel = nullptr;
    std::optional<ListenerId> m_touchListener;
    TouchPad m_touchPad;
    TouchMode m_touchMode = TouchMode::OneByOne;
    float m_pressZoom = 0.2f;
    float m_restScale = 1;
    float m_allowMoveDistance = 30;
    int m_itemId = 0;
    bool m_enabled = true;
    bool m_touchEnabled = true;
    bool m_swallowTouches = true;
    bool m_zoomOnPress = false;
    bool m_playClickSound = true;

    bool m_pressedInside = false;
    bool m_movedTooFar = false;
    bool m_zoomed = false;
    bool m_downFrameShown = false;
};

/// `vktUISpriteEx::create(name)` with its click, placed and added.
vktUISpriteEx* addTouchSprite(Node* parent, const std::string& name, Vec2 position, Callback click, int z = 0);
