/*
 * Checks a tool's help from three sides: the titles in the help file, the contexts in the page
 * layouts, and what the help window shows. HelpFileTitles gives the expected titles, which the
 * topic checks index by topic number less one. PageHelpContexts gathers the contexts that must
 * resolve to a topic. F1OnEveryView instead drives the desk by keys and leaves the help window's
 * own checks to its callback.
 */
#include "tests/fakes/framework/help_topics.h"

#include <gtest/gtest.h>

#include "framework/fields/fi_item.h"
#include "framework/fields/fi_view.h"
#include "framework/forms/form_window.h"
#include "framework/forms/page_table.h"
#include "framework/framework_globals.h"
#include "framework/help/help_system.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/page_checks.h"
#include "tests/fakes/kit_test_desk.h"

std::vector<std::string> HelpFileTitles(const std::string& text) {
    std::vector<std::string> titles;
    for (std::size_t at = text.find("---"); at != std::string::npos; at = text.find("---", at)) {
        at += 3;
        // The title is the rest of the separator's line. With no newline left, the length is so
        // large that substr takes everything to the end.
        titles.push_back(text.substr(at, text.find('\n', at) - at));
    }
    // "---A\nx\n---B\ny\n---" yields A, B and an empty title; the last is dropped.
    if (!titles.empty()) titles.pop_back();  // the final separator starts no topic
    return titles;
}

bool LooksExpanded(const std::string& text) {
    return text.find('"') == std::string::npos && text.find("GET_") == std::string::npos &&
           text.find("NUMBER_") == std::string::npos && text.find("NUM_ENUM") == std::string::npos;
}

std::set<int> PageHelpContexts(std::span<const PAGE_LAYOUT> layouts) {
    std::set<int> contexts;
    for (const PAGE_LAYOUT& layout : layouts) {
        for (const PAGE_ROW& row : layout.rows) {
            // Rows that are not views carry no context to check; the set folds repeated contexts
            // into one.
            if (row.IsView()) contexts.insert(row.helpContext);
        }
    }
    return contexts;
}

void ExpectEveryTopicShown(HELP_SYSTEM& help, KIT_TEST_DESK& desk,
                           const std::vector<std::string>& titles) {
    for (int topic = 1; topic <= static_cast<int>(titles.size()); ++topic) {
        SCOPED_TRACE(topic);
        help.ShowTopic(desk.windowManager.get(), topic);
        const std::string title = help.helpTitle->Text();
        const std::string text = help.helpText->Text();
        // Topics count from 1, the titles vector from 0.
        EXPECT_EQ(title, titles[static_cast<std::size_t>(topic - 1)]);
        EXPECT_NE(title, HELP_NO_HELP_TITLE);
        EXPECT_TRUE(LooksExpanded(text)) << text;
    }
}

void ExpectEveryContextHasItsTopic(const HELP_SYSTEM& help, std::span<const PAGE_LAYOUT> layouts,
                                   int windowContexts) {
    std::set<int> contexts = PageHelpContexts(layouts);
    // Window contexts join those of the pages, so a context used by both is checked once.
    for (int context = 1; context <= windowContexts; ++context) contexts.insert(context);
    for (int context : contexts) EXPECT_EQ(help.TopicOf(context), context) << context;
}

void ExpectViewTopicsNamedAsPrompts(std::span<const PAGE_LAYOUT> layouts,
                                    const std::vector<std::string>& titles) {
    for (const PAGE_LAYOUT& layout : layouts) {
        for (const PAGE_ROW& row : layout.rows) {
            // A view without a prompt has nothing to compare its title with.
            if (!row.IsView() || row.text == nullptr) continue;
            SCOPED_TRACE(row.text);
            // Fatal, because the next line indexes titles with this context.
            ASSERT_LE(row.helpContext, static_cast<int>(titles.size()));
            const std::string& title = titles[static_cast<std::size_t>(row.helpContext - 1)];
            // The title only has to occur somewhere in the prompt, which may hold more text around
            // it.
            EXPECT_NE(std::string(row.text).find(title), std::string::npos) << title;
        }
    }
}

std::string HelpTitleCells(const std::string& title) {
    return WindowTopBorder(title, 61);
}

void F1OnEveryView(KIT_TEST_DESK& desk, int limit, const std::function<void(int context)>& shown) {
    KIT_WINDOW* page = desk.windowManager->Front();
    // The lap is over when Tab brings the focus back to this view.
    KIT_WINDOW_OBJECT* first = CurrentFormView(page);
    ASSERT_NE(first, nullptr);
    int views = 0;
    do {
        // Read again on each round, since the Tab at the end of the last one moved the focus.
        KIT_WINDOW_OBJECT* view = CurrentFormView(desk.windowManager->Front());
        ASSERT_NE(view, nullptr);
        FI_VIEW* field = FieldViewOf(view);
        ASSERT_NE(field, nullptr);
        SCOPED_TRACE(field->item->identifier);
        const int context = view->helpContext;
        ASSERT_GE(context, 1);
        shown(context);
        desk.Key(RAW_ESC);
        helpWindowState = 0;
        // Esc must have closed the help window and nothing else, or the Tab below would go to the
        // wrong window.
        EXPECT_EQ(desk.windowManager->Front(), page);
        EXPECT_EQ(CurrentFormView(desk.windowManager->Front()), view);
        desk.Key(RAW_TAB);
        ++views;
    } while (CurrentFormView(desk.windowManager->Front()) != first && views < limit);
    // The limit must exceed the number of views: a lap of 5 views passes with limit 6 but fails
    // with 5, as a full count cannot be told from a lap cut short.
    EXPECT_LT(views, limit);
}
