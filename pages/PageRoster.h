#pragma once

#include <QString>
#include <span>
#include <string_view>

#include "document/FormSettings.h"

class CPage;
class CStateTabCtrl;

// Label module types, as bits: the types under which a label page's tab is enabled.
enum ModuleBits : unsigned {
    kTessel = 1,
    kTesselLight = 2,
    kTesselLightPlinth = 4,
    kPlinth = 8,
    kLabelTypes = kTessel | kTesselLight | kTesselLightPlinth | kPlinth,
};
// The bit of a label module type; 0 for Dockline and anything else.
unsigned ModuleBit(std::string_view type);

// One page of the window: its tab, what it edits and how it is made. The tabs, the order in
// which pages are read, which page edits which part of the form, the key hints and the tests all
// take the pages from here.
struct PageEntry {
    TextSide tabs;
    const char* caption;
    // Makes the page bound to its part of form.
    CPage* (*make)(FormSettings& form);
    // The part of form the page edits; nullptr for the reference pages, which edit nothing.
    const void* (*part)(const FormSettings& form);
    // Label tabs: the module types under which the tab is enabled.
    unsigned modules;
    // Opening a form gives pages the states their fields imply in this order (lowest first):
    // a page that switches controls of other pages comes after them.
    int deriveStep;
};

// Every page in tab order, the label tab set first.
std::span<const PageEntry> PageRoster();

// The page's tab caption as the user reads it, in the user's language (caption holds the English).
QString PageCaption(const PageEntry& entry);

// The pages' references to each other and to the tab controls, once every page of the roster
// exists (pages in roster order).
void LinkPages(std::span<CPage* const> pages, const FormSettings& form, CStateTabCtrl* labelTabs,
               CStateTabCtrl* taskbarTabs);
