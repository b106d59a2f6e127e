#pragma once

#include "art/core/ContactSheet.h"
#include "art/core/Workshop.h"

namespace art {

/// Takes what one job makes to wherever the order wants it.
class Output final {
public:
    explicit Output(const Order& order) : m_order(&order) {}

    bool savesAssets() const { return !m_order->assetFolder.empty(); }
    bool savesContactSheets() const { return !m_order->contactFolder.empty(); }

    void save(const std::string& name, const std::string& bytes) const;
    void save(const std::string& name, const Canvas& picture) const;
    void savePreview(const std::string& name, const Canvas& picture) const;
    /// Keeps the picture for its family's contact sheet.
    void show(const std::string& name, const Canvas& picture);

    const std::vector<Exhibit>& exhibits() const { return m_exhibits; }

private:
    const Order* m_order;
    std::vector<Exhibit> m_exhibits;
};

} // namespace art
