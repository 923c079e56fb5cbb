#pragma once

#include <string>

#include "document/label/LabelMainSettings.h"
#include "pages/CPage.h"

// What the Regions, Shortcuts and Label Hook pages take from the Main Settings page: its label
// name as the user has it now, for the lines they compose. Set once all label pages exist.
class MainPageLink {
  public:
    void Set(CPage* page, const LabelMainSettings& fields) {
        page_ = page;
        fields_ = &fields;
    }
    // The page reads its controls first, so a name typed a moment ago counts.
    std::string LabelName(const std::string& unlinked) const {
        if (!page_) return unlinked;
        page_->ReadControls();
        return fields_->LabelName;
    }

  private:
    CPage* page_ = nullptr;
    const LabelMainSettings* fields_ = nullptr;
};
