// Context help: HELP_SYSTEM indexes the topics of the help file beside the program and, when the
// kit asks for the help of a context (F1), shows that topic in its help window with the topic's
// expressions filled in from the field list. The window is built once and stays beside the
// pages until the user closes it, which only takes it off the screen. main makes one help system
// after the field table and installs it as kitHelpSystem; it owns its window and its index.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kit/kit_system.h"

class FI_LIST;
class FORM_WINDOW;
class KIT_TEXT;
class KIT_TITLE;
class KIT_WINDOW_MANAGER;

inline constexpr const char* HELP_NO_HELP_TITLE = "No Help";
inline constexpr const char* HELP_NO_HELP_TEXT = "No help available at this point.";
// The topic main gives for a help context without a topic of its own: the general one.
inline constexpr std::int16_t HELP_DEFAULT_TOPIC = 1;
// The place of the help window: columns 10 to 70 and lines 5 to 20 of an 80 x 25 screen.
inline constexpr int HELP_WINDOW_LEFT = 10;
inline constexpr int HELP_WINDOW_TOP = 5;
inline constexpr int HELP_WINDOW_RIGHT = -10;
inline constexpr int HELP_WINDOW_BOTTOM = -5;

class HELP_SYSTEM : public KIT_HELP_SYSTEM {
  public:
    // Indexes the file's first indexSize topics (helpIndexSize: 130 in kprog80, 174 in kprog60t,
    // 73 in kprog70) and builds the help window without showing it. A file that cannot be read
    // leaves the index empty: every request then shows "No Help". The window manager is not used.
    HELP_SYSTEM(const std::string& helpFileName, FI_LIST* fieldList, std::int16_t defaultTopic,
                KIT_WINDOW_MANAGER* windowManager, int indexSize);
    // Takes the window off the screen (while the window manager exists) and deletes it; clears
    // kitHelpSystem when it is this one.
    ~HELP_SYSTEM() override;
    HELP_SYSTEM(const HELP_SYSTEM&) = delete;
    HELP_SYSTEM& operator=(const HELP_SYSTEM&) = delete;

    // Shows the topic of the help context (the default topic for 0 or a context without one)
    // in front, with its title and its expanded text, and marks the help as up
    // (helpWindowState 2). Nothing without a window manager or a file name.
    void ShowTopic(KIT_WINDOW_MANAGER* windowManager, int helpContext) override;

    // The topic a help context shows: the context when the index holds it (its start and an
    // entry after it), else the default topic when the index holds that; 0 when neither, as in
    // a file without a separator.
    int TopicOf(int helpContext) const;

    std::string helpFileName;
    // Entry k: where topic k + 1 starts in the file; the entry after the last topic closes it
    // (help_file.h).
    std::vector<std::int64_t> topicIndex;
    // Null only once the window manager has deleted a window still shown at its end.
    FORM_WINDOW* helpWindow = nullptr;
    KIT_TITLE* helpTitle = nullptr;
    KIT_TEXT* helpText = nullptr;
    FI_LIST* fieldList;
    std::int16_t defaultTopic;

  private:
    void BuildWindow();
    int ReadTopic(int topic, std::string& title, std::string& body) const;
    void ShowNoHelp();
    void ReplaceText(const std::string& text);
    void Present(KIT_WINDOW_MANAGER& windowManager);
};

// What main does once the field table is built: a help system for the help file (the program's
// own path with ".txt") indexing the tool's topicCount topics, with the default topic 1,
// installed as kitHelpSystem. The caller owns it and deletes it at shut-down, which uninstalls
// it.
HELP_SYSTEM* InstallHelpSystem(const std::string& helpFilePath, FI_LIST* fieldList,
                               KIT_WINDOW_MANAGER* windowManager, int topicCount);
