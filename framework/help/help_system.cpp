#include "framework/help/help_system.h"

#include <memory>

#include "framework/forms/form_window.h"
#include "framework/framework_globals.h"
#include "framework/help/help_file.h"
#include "framework/help/help_text.h"
#include "platform/dos/dos_file.h"
#include "platform/kit/kit_field.h"
#include "platform/kit/kit_frame.h"
#include "platform/kit/kit_menu.h"
#include "platform/kit/kit_palette.h"
#include "platform/kit/kit_scroll_bar.h"
#include "platform/kit/kit_window_manager.h"

namespace {

constexpr int HELP_TEXT_FLAGS = OF_TAKES_REGION | OF_VIEW_ONLY;
constexpr int HELP_BAR_FLAGS = OF_BORDER | OF_SUPPORT | OF_TAKES_REGION;
// While the help window is up, or was just closed, the views neither store nor check.
constexpr std::int16_t HELP_SHOWN = 2;

struct FILE_CLOSER {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using HELP_FILE = std::unique_ptr<std::FILE, FILE_CLOSER>;

HELP_FILE OpenHelpFile(const std::string& path) {
    return HELP_FILE(path.empty() ? nullptr : DosOpenRegularStream(path, "rb"));
}

// The help window: a bare form that is not modal and that closing only takes off the screen.
// The window manager deletes a window still shown when it goes itself; the help system is then
// told, so that it never deletes the window a second time.
class HELP_WINDOW : public FORM_WINDOW {
  public:
    explicit HELP_WINDOW(HELP_SYSTEM* owner)
        : FORM_WINDOW(0, nullptr, FORM_FRAME_BARE, HELP_WINDOW_LEFT, HELP_WINDOW_TOP,
                      HELP_WINDOW_RIGHT, HELP_WINDOW_BOTTOM, true),
          owner_(owner) {
        advancedFlags = OAF_KEEP;
    }
    ~HELP_WINDOW() override {
        if (owner_ != nullptr && owner_->helpWindow == this) {
            owner_->helpWindow = nullptr;
            owner_->helpTitle = nullptr;
            owner_->helpText = nullptr;
        }
    }
    void Release() { owner_ = nullptr; }

  private:
    HELP_SYSTEM* owner_;
};

}  // namespace

HELP_SYSTEM::HELP_SYSTEM(const std::string& helpFileName, FI_LIST* fieldList,
                         std::int16_t defaultTopic, KIT_WINDOW_MANAGER* /*windowManager*/,
                         int indexSize)
    : helpFileName(helpFileName), fieldList(fieldList), defaultTopic(defaultTopic) {
    const HELP_FILE file = OpenHelpFile(helpFileName);
    topicIndex = BuildTopicIndex(file.get(), indexSize);
    BuildWindow();
}

HELP_SYSTEM::~HELP_SYSTEM() {
    if (kitHelpSystem == this) kitHelpSystem = nullptr;
    auto* window = static_cast<HELP_WINDOW*>(helpWindow);
    if (window == nullptr) return;
    if (kitWindowManager != nullptr) KitWindowManagerRemove(*kitWindowManager, window);
    window->Release();
    delete window;
}

void HELP_SYSTEM::BuildWindow() {
    helpWindow = new HELP_WINDOW(this);
    auto* border = new KIT_BORDER;
    auto* maximize = new KIT_MAXIMIZE_BUTTON;
    auto* system = new KIT_SYSTEM_BUTTON(SYF_NO_KIT_ITEMS);
    *system + new KIT_POPUP_ITEM("&Restore", MI_RESTORE, BT_FLAT) +
        new KIT_POPUP_ITEM("Ma&ximize", MI_MAXIMIZE, BT_FLAT) +
        new KIT_POPUP_ITEM("", MI_SEPARATOR, BT_FLAT) +
        new KIT_POPUP_ITEM("&Close", MI_CLOSE, BT_FLAT);
    helpTitle = new KIT_TITLE(HELP_NO_HELP_TITLE, OF_BORDER | OF_CENTER);
    helpText = new KIT_TEXT(0, 0, 0, 0, HELP_NO_HELP_TEXT, KIT_UNLIMITED, HELP_TEXT_FLAGS);
    for (KIT_WINDOW_OBJECT* o :
         {static_cast<KIT_WINDOW_OBJECT*>(border), static_cast<KIT_WINDOW_OBJECT*>(maximize),
          static_cast<KIT_WINDOW_OBJECT*>(helpTitle), static_cast<KIT_WINDOW_OBJECT*>(helpText)}) {
        o->paletteMap = kitHelpPaletteMap;
    }
    *helpWindow + border + maximize + system + helpTitle + helpText;
}

int HELP_SYSTEM::TopicOf(int helpContext) const {
    const int topics = static_cast<int>(topicIndex.size()) - 1;
    // A topic the index holds has a start and an entry after it that closes it.
    const auto indexed = [&](int topic) {
        if (topic < 1 || topic > topics) return false;
        const auto k = static_cast<std::size_t>(topic - 1);
        return topicIndex[k] >= 0 && topicIndex[k + 1] >= 0;
    };
    if (indexed(helpContext)) return helpContext;
    return indexed(defaultTopic) ? defaultTopic : 0;
}

void HELP_SYSTEM::ShowTopic(KIT_WINDOW_MANAGER* windowManager, int helpContext) {
    if (windowManager == nullptr || helpFileName.empty() || helpWindow == nullptr) return;
    const int topic = TopicOf(helpContext);
    helpWindowState = HELP_SHOWN;
    std::string title;
    std::string body;
    if (ReadTopic(topic, title, body) != 0) {
        ShowNoHelp();
    } else {
        helpTitle->SetText(title.c_str());
        std::string text;
        ExpandHelpText(body, text, fieldList);
        ReplaceText(text);
    }
    Present(*windowManager);
}

// The file is open only while the topic is read: the expansion may show message boxes.
int HELP_SYSTEM::ReadTopic(int topic, std::string& title, std::string& body) const {
    if (topic == 0) return -1;
    const HELP_FILE file = OpenHelpFile(helpFileName);
    if (file == nullptr) return -1;
    const auto k = static_cast<std::size_t>(topic - 1);
    return ReadHelpTopic(file.get(), topicIndex[k], topicIndex[k + 1], title, body);
}

void HELP_SYSTEM::ShowNoHelp() {
    helpTitle->SetText(HELP_NO_HELP_TITLE);
    helpText->SetText(HELP_NO_HELP_TEXT);
}

// Each topic gets a text object of its own, with a scroll bar for a text longer than the window.
void HELP_SYSTEM::ReplaceText(const std::string& text) {
    helpWindow->Subtract(helpText);
    delete helpText;
    helpText =
        new KIT_TEXT(0, 0, 0, 0, text.c_str(), static_cast<int>(text.size()) + 1, HELP_TEXT_FLAGS);
    helpText->paletteMap = helpTitle->paletteMap;
    *helpText + new KIT_SCROLL_BAR(SB_VERTICAL, HELP_BAR_FLAGS);
    *helpWindow + helpText;
    helpWindow->SetCurrent(helpText);
}

void HELP_SYSTEM::Present(KIT_WINDOW_MANAGER& windowManager) {
    KitWindowManagerAdd(windowManager, helpWindow);
    KIT_EVENT changed = KitEventOf(SYS_CHANGED);
    changed.region = helpWindow->relative;
    helpWindow->Event(changed);
    helpWindow->Event(KitEventOf(SYS_REDISPLAY));
    if ((helpWindow->status & OS_MINIMIZED) != 0) helpWindow->Event(KitEventOf(EVT_RESTORE));
}

HELP_SYSTEM* InstallHelpSystem(const std::string& helpFilePath, FI_LIST* fieldList,
                               KIT_WINDOW_MANAGER* windowManager, int topicCount) {
    auto* help =
        new HELP_SYSTEM(helpFilePath, fieldList, HELP_DEFAULT_TOPIC, windowManager, topicCount);
    kitHelpSystem = help;
    return help;
}
