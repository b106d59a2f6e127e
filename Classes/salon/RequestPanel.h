#pragma once

#include "Classes/mycode/Prelude.h"

/// The numbers of the requests. Those up to `Curly` also name their pictures.
enum class Request { Shorter = 1, Thinner, Longer, Straight, Wavy, Curly, Dye, Accessory };

/// What the customer of a free play wishes for.
struct Requests {
    Request cut = Request::Shorter;
    int colorIndex = 0; ///< into the hair colour table; 0 for no dye
    int accessory = 0;  ///< a number, not a list index

    /// Only wishes that the player can meet at `level`, and that are not met already.
    static Requests draw(int level, int hairLength, Rgb hairColor);

    /// Whether this is the list index of the accessory that she wants. 0 is no accessory.
    bool isMetBy(int listIndex) const;
};

/// Shows the requests down the left edge, above a photo button and a save button.
class RequestPanel final : public Node {
public:
    static constexpr const char* kName = "daoju";

    RequestPanel(Requests requests, Callback onPhoto, Callback onSave);

    const Requests& requests() const { return m_requests; }
    /// The buttons are hidden until her hair is dry.
    void showButtons();
    /// Ticks the accessory's request exactly when she wears it. 0 is no accessory.
    void checkAccessory(int listIndex);
    /// Shows on the save button how many hairstyles are saved.
    void setbaocunfxNum();

private:
    Sprite* addBadge(Request request, Sprite* picture, const char* name, float height);
    void addBcFx(Vec2 position, Callback onSave);

    Requests m_requests;
    Node* m_accessoryTick = nullptr;
    Node* m_photoButton = nullptr;
    Node* m_saveButton = nullptr;
    Sprite* m_countBadge = nullptr;
};
