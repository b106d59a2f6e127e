#pragma once

#include "Classes/customer/HairstyleRecord.h"
#include "Classes/guiTwo/vktUIDialog.h"

class CRole;

/// Shows a copy of a customer until it is closed.
class CTargetRoleShow final : public SparkleDialog {
public:
    CTargetRoleShow();
    ~CTargetRoleShow() override;

    void setTargetRole(const CRole* customer, const ClipSlots* clipNumbers, const ClipSlots* clipLevels);
};
