// Text fields: one-line strings (typed, marked, edited, hidden), numbers over UI_BIGNUM, and
// multi-line view texts that wrap and scroll. The typed text is in the field before the user
// function runs on EVT_SELECT, SYS_CURRENT or SYS_NON_CURRENT; its answer goes back to the caller.
#pragma once

#include <string>
#include <vector>

#include "platform/kit/kit_window.h"
#include "platform/kit/ui_bignum.h"

class KIT_STRING : public KIT_WINDOW_OBJECT {
  public:
    // maxLength counts the terminating NUL (at most maxLength - 1 characters can be typed);
    // KIT_TEXT_LENGTH (-1) takes the text's own length, KIT_UNLIMITED has no limit. With
    // OF_SHARED_TEXT the caller's text is shown uncopied until the user edits it; the edit works
    // on a copy, so the caller's text is never written.
    KIT_STRING(int left, int top, int width, const char* text, int maxLength = KIT_TEXT_LENGTH,
               int stringFlags = STF_NO_FLAGS, int objectFlags = OF_NO_FLAGS,
               KIT_USER_FUNCTION userFunction = nullptr);

    int Event(const KIT_EVENT& event) override;
    void Draw(KIT_DISPLAY& display) override;
    bool CaretAt(KIT_POSITION& at) const override;
    char HotKey() const override;

    const char* Text() const { return text_.Get(); }
    // Shown as given (a program's text is not cut to the maximum length); shared with
    // OF_SHARED_TEXT, else copied. The caret goes to the end; marking ends.
    void SetText(const char* text);
    int MaxLength() const { return maxLength_; }
    bool IsEditable() const;
    bool IsMarked() const { return marked_; }
    // What is shown: '*' per character when hidden, without the marker with STF_HOT_KEY.
    std::string ShownText() const;

    int stringFlags;

  protected:
    // Editing keys and typed characters; answers the code taken, or EVT_NOT_PROCESSED.
    int EditKey(const KIT_EVENT& event, int logical);
    // May a character go into the text at `at`? Numbers allow only what a number holds.
    virtual bool Accepts(const std::string& text, int at, std::uint8_t character) const;
    // Field events that call the user function.
    virtual int FieldEvent(const KIT_EVENT& event, int code);
    int Room() const;  // characters the text may hold; -1: no limit
    // Keeps the caret inside the shown width; answers the first character shown.
    int AdjustScroll() const;
    void SetMaxLength(int maxLength) { maxLength_ = maxLength; }

    int caret_ = 0;

  private:
    void Replace(std::string text);
    void Insert(std::uint8_t ch);
    void DrawHotKey(KIT_DISPLAY& display, int column, KIT_PALETTE palette) const;
    KIT_OBJECT_TEXT text_;
    int maxLength_;
    mutable int scroll_ = 0;  // first character shown
    bool marked_ = false;
};

class KIT_NUMBER : public KIT_STRING {
  public:
    // numberFlags: NMF_DECIMALS(d) (0 shows what the value needs); range text: none (null).
    // OF_BLANK_ZERO shows zero as an empty text.
    KIT_NUMBER(int left, int top, int width, const UI_BIGNUM& value, const char* range = nullptr,
               int numberFlags = 0, int maxLength = KIT_TEXT_LENGTH, int objectFlags = OF_NO_FLAGS,
               KIT_USER_FUNCTION userFunction = nullptr);

    // Shows the value with the field's decimals (empty for zero with OF_BLANK_ZERO).
    void SetValue(const UI_BIGNUM& value);
    // The number the text shows now: empty text is 0; a text that is no number (such as "!")
    // gives an invalid number of value 0.
    UI_BIGNUM Value() const;
    int Decimals() const { return (numberFlags >> 8) - 1; }

    int numberFlags;

  protected:
    bool Accepts(const std::string& text, int at, std::uint8_t character) const override;
    int FieldEvent(const KIT_EVENT& event, int code) override;
};

class KIT_TEXT : public KIT_WINDOW_OBJECT {
  public:
    // Lines break at LF and wrap at words. OF_TAKES_REGION takes what is left of the parent's
    // client area; a vertical KIT_SCROLL_BAR added to it takes its right column and scrolls it.
    KIT_TEXT(int left, int top, int width, int height, const char* text,
             int maxLength = KIT_UNLIMITED, int objectFlags = OF_NO_FLAGS);
    ~KIT_TEXT() override;

    int Event(const KIT_EVENT& event) override;
    void Draw(KIT_DISPLAY& display) override;
    void ClaimRegion(KIT_REGION& client) override;

    const char* Text() const { return text_.Get(); }
    void SetText(const char* text);
    // The stored lines (split at LF, not wrapped): what is printed, cut at the width.
    std::vector<std::string> Lines() const;
    // The lines as shown at the current width.
    const std::vector<std::string>& WrappedLines() const;
    int TopLine() const { return top_; }

    // Support objects (its scroll bar).
    void Add(KIT_WINDOW_OBJECT* object);
    KIT_TEXT& operator+(KIT_WINDOW_OBJECT* object);
    KIT_WINDOW_OBJECT* ScrollBar() const { return bar_; }

  private:
    void Wrap() const;
    void ScrollBy(int delta);
    KIT_REGION TextRegion() const;
    void LayOutBar();
    KIT_OBJECT_TEXT text_;
    int top_ = 0;
    KIT_WINDOW_OBJECT* bar_ = nullptr;  // owned
    mutable std::vector<std::string> wrapped_;
    mutable std::string wrappedSource_;
    mutable int wrappedWidth_ = -1;
};
