/*
 * Builds one compile-time table of every settings page: its tab set, caption, class mark, a
 * factory that binds the page to its part of the form, and a function that finds that part. Page()
 * fills the factory and part functions one way for reference pages and another for pages given a
 * FormSettings member. TabOf counts the entries of the same tab set that come before an entry, and
 * PageCaption translates a caption in the "PageRoster" context. LinkPages runs once every page
 * exists: it finds each page by class and wires the label Main Settings page to the pages it
 * switches, and the Task Main Settings page to the Font and Icon pages.
 */
#include "pages/PageRoster.h"

#include <QCoreApplication>
#include <array>
#include <type_traits>

#include "pages/label/CDesktopPage.h"
#include "pages/label/CLabelAnimationPage.h"
#include "pages/label/CLabelEventsPage.h"
#include "pages/label/CLabelHookPage.h"
#include "pages/label/CLabelMainPage.h"
#include "pages/label/CLabelReferencePage.h"
#include "pages/label/CLabelRegionsPage.h"
#include "pages/label/CLabelTextPage.h"
#include "pages/label/CShortcutsPage.h"
#include "pages/taskbar/CTaskButtonPage.h"
#include "pages/taskbar/CTaskEventsPage.h"
#include "pages/taskbar/CTaskFontPage.h"
#include "pages/taskbar/CTaskIconPage.h"
#include "pages/taskbar/CTaskMainPage.h"
#include "pages/taskbar/CTaskReferencePage.h"

namespace {
// The entry of page class P that edits the form's member Part (none for a reference page).
template <class P, auto Part = nullptr>
constexpr PageEntry Page(TextSide tabs, const char* caption, unsigned modules = kLabelTypes,
                         int deriveStep = 0) {
    // make and part start null and are filled in below; PageClassOf<P>() gives one mark per class,
    // so two entries of the same class compare equal.
    PageEntry entry{tabs, caption, PageClassOf<P>(), nullptr, nullptr, modules, deriveStep};
    // Part defaults to nullptr, of type std::nullptr_t, so this check picks the reference-page
    // branch at compile time and form.*Part is never formed without a member.
    if constexpr (std::is_null_pointer_v<decltype(Part)>) {
        // A captureless lambda converts to a plain function pointer, which keeps the entry usable
        // in a constexpr table.
        entry.make = [](FormSettings&) -> CPage* { return new P; };
        entry.part = [](const FormSettings&) -> const void* { return nullptr; };
    } else {
        // Part is a template argument, not a capture, so this lambda stays captureless too; the
        // page gets a reference to the form's own member.
        entry.make = [](FormSettings& form) -> CPage* { return new P(form.*Part); };
        // The member's address goes out as const void*, so callers can see which part a page edits
        // without knowing its type.
        entry.part = [](const FormSettings& form) -> const void* { return &(form.*Part); };
    }
    return entry;
}

// Short names keep each roster row on a line or two.
constexpr TextSide L = TextSide::Label;
constexpr TextSide T = TextSide::Taskbar;
// The module type flags under which most label tabs are enabled; Desktop and Shortcuts give their
// own masks.
constexpr unsigned kLabelPages = kTessel | kTesselLight | kTesselLightPlinth;

// The Main Settings page switches controls of the Text and Animation pages, the Label Hook page
// controls of the Main Settings page: each derives its states after the pages it switches.
constexpr std::array kRoster{
    Page<CLabelMainPage, &FormSettings::labelMain>(
        L, QT_TRANSLATE_NOOP("PageRoster", "Main Settings"), kLabelPages, 1),
    Page<CLabelTextPage, &FormSettings::labelText>(L, QT_TRANSLATE_NOOP("PageRoster", "Text"),
                                                   kLabelPages),
    Page<CLabelEventsPage, &FormSettings::labelEvents>(L, QT_TRANSLATE_NOOP("PageRoster", "Events"),
                                                       kLabelPages),
    Page<CLabelRegionsPage, &FormSettings::labelRegions>(
        L, QT_TRANSLATE_NOOP("PageRoster", "Regions"), kLabelPages),
    Page<CLabelHookPage, &FormSettings::labelHook>(L, QT_TRANSLATE_NOOP("PageRoster", "Label Hook"),
                                                   kLabelPages, 2),
    Page<CLabelAnimationPage, &FormSettings::labelAnimation>(
        L, QT_TRANSLATE_NOOP("PageRoster", "Animation"), kLabelPages),
    Page<CDesktopPage, &FormSettings::desktop>(L, QT_TRANSLATE_NOOP("PageRoster", "Desktop"),
                                               kTessel | kTesselLightPlinth | kPlinth),
    Page<CShortcutsPage, &FormSettings::shortcuts>(L, QT_TRANSLATE_NOOP("PageRoster", "Shortcuts"),
                                                   kTessel),
    Page<CLabelReferencePage>(L, QT_TRANSLATE_NOOP("PageRoster", "Misc Settings")),
    Page<CTaskMainPage, &FormSettings::taskMain>(
        T, QT_TRANSLATE_NOOP("PageRoster", "Task Main Settings")),
    Page<CTaskButtonPage, &FormSettings::taskButton>(T, QT_TRANSLATE_NOOP("PageRoster", "Button")),
    Page<CTaskFontPage, &FormSettings::taskFont>(T,
                                                 QT_TRANSLATE_NOOP("PageRoster", "Font Settings")),
    Page<CTaskIconPage, &FormSettings::taskIcon>(T,
                                                 QT_TRANSLATE_NOOP("PageRoster", "Icon Settings")),
    Page<CTaskEventsPage, &FormSettings::taskEvents>(T, QT_TRANSLATE_NOOP("PageRoster", "Events")),
    Page<CTaskReferencePage>(T, QT_TRANSLATE_NOOP("PageRoster", "Misc Settings")),
};

// The first page that qobject_cast accepts as P, or nullptr; the cast needs P to carry Q_OBJECT
// and also accepts subclasses of P.
template <class P>
P* Find(std::span<CPage* const> pages) {
    for (CPage* page : pages)
        if (auto* found = qobject_cast<P*>(page)) return found;
    return nullptr;
}
}  // namespace

// kRoster has static storage, so the span stays valid for the whole run.
std::span<const PageEntry> PageRoster() {
    return kRoster;
}

// The result counts the entries before this one in the same tab set; for example, Desktop has six
// label entries before it, so it gets tab 6.
int TabOf(const PageEntry& entry) {
    int tab = 0;
    for (const PageEntry& other : kRoster) {
        // Entries are matched by address, so entry must be an element of kRoster itself; a copy of
        // one gets -1.
        if (&other == &entry) return tab;
        if (other.tabs == entry.tabs) ++tab;
    }
    return -1;
}

int TabOf(PageClass page) {
    for (const PageEntry& entry : kRoster)
        if (entry.page == page) return TabOf(entry);
    return -1;
}

// The captions were marked in this same "PageRoster" context, so the lookup finds what the
// translation tools extracted; without a translation the English caption comes back.
QString PageCaption(const PageEntry& entry) {
    return QCoreApplication::translate("PageRoster", entry.caption);
}

void LinkPages(std::span<CPage* const> pages, const FormSettings& form, CStateTabCtrl* labelTabs,
               CStateTabCtrl* taskbarTabs) {
    auto* main = Find<CLabelMainPage>(pages);
    auto* animation = Find<CLabelAnimationPage>(pages);
    auto* text = Find<CLabelTextPage>(pages);
    auto* hook = Find<CLabelHookPage>(pages);
    // Every page found here is used without a check, so pages must hold one page of each class
    // named in this function.
    main->SetReferences(labelTabs,
                        {.text = text,
                         .events = Find<CLabelEventsPage>(pages),
                         .regions = Find<CLabelRegionsPage>(pages),
                         .hook = hook},
                        {{animation, animation->HoverControls()}, {text, text->TooltipControls()}});
    // Regions, Shortcuts and Label Hook each get the main page together with the form's labelMain
    // part.
    Find<CLabelRegionsPage>(pages)->mainPage.Set(main, form.labelMain);
    Find<CShortcutsPage>(pages)->mainPage.Set(main, form.labelMain);
    hook->mainPage.Set(main, form.labelMain);
    // This connects one signal to another: whatever listens to the main page's
    // HookIntoOtherChanged also hears it when the hook page emits.
    QObject::connect(hook, &CLabelHookPage::HookIntoOtherChanged, main,
                     &CLabelMainPage::HookIntoOtherChanged);
    // The Task Main Settings page gets the taskbar tab control and the Font Settings and Icon
    // Settings pages.
    Find<CTaskMainPage>(pages)->SetTaskbarTabs(taskbarTabs, Find<CTaskFontPage>(pages),
                                               Find<CTaskIconPage>(pages));
}
