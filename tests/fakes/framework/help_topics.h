// What the tools' help tests ask of a help file and of the help window: the topic titles a plain
// split of the file finds, whether a shown topic was filled in, and the window's top border.
// Plain functions over texts and layouts; they own nothing.
#pragma once

#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

class HELP_SYSTEM;
class KIT_TEST_DESK;
struct PAGE_LAYOUT;

// The titles of the file's topics, found by a plain split at the separators: the help system
// must show the same.
std::vector<std::string> HelpFileTitles(const std::string& text);
// What no expanded topic may show: a quote (an expression left open) or a macro's name (one
// whose quotes are missing).
bool LooksExpanded(const std::string& text);
// The help contexts the pages give their views.
std::set<int> PageHelpContexts(std::span<const PAGE_LAYOUT> layouts);
// Shows each topic of the file in turn: each is titled as the file has it (never as the
// missing topic) and expanded. `titles` are the file's, one a topic.
void ExpectEveryTopicShown(HELP_SYSTEM& help, KIT_TEST_DESK& desk,
                           const std::vector<std::string>& titles);
// The windows of the main window (contexts 1 to windowContexts) and every view of the pages
// have a topic of their own.
void ExpectEveryContextHasItsTopic(const HELP_SYSTEM& help, std::span<const PAGE_LAYOUT> layouts,
                                   int windowContexts);
// A topic numbered one off would describe the field next to it: the title of each prompted
// view's topic stands in its prompt.
void ExpectViewTopicsNamedAsPrompts(std::span<const PAGE_LAYOUT> layouts,
                                    const std::vector<std::string>& titles);
// The help window's top border, its 61 cells, with the title centred between the system and
// maximize buttons.
std::string HelpTitleCells(const std::string& title);

// Tab round the front page from its focused view, at most `limit` views: on each, `shown` is
// called with the view's help context to press F1 and check the help window; then Esc puts
// the help away (the main loop clears the help mark before the next event) and the page must
// be in front again with the same view in focus. Fails the test when a view is no field view,
// has no help context, or the lap does not end within the limit. Call it inside
// ASSERT_NO_FATAL_FAILURE.
void F1OnEveryView(KIT_TEST_DESK& desk, int limit, const std::function<void(int context)>& shown);
