// The program's message and help systems plug into the kit through these bases: the kit calls
// kitHelpSystem on EVT_HELP and never reports through kitErrorSystem itself. The paste buffer
// is the text fields' clipboard.
#pragma once

class KIT_WINDOW_MANAGER;

class KIT_ERROR_SYSTEM {
  public:
    // First virtual: the message box. Answers what the program's box answers (the base: 0).
    virtual int ReportMessage(KIT_WINDOW_MANAGER* windowManager, int flags, const char* title,
                              const char* okText, const char* cancelText, const char* format, ...)
        __attribute__((format(printf, 7, 8)));
    virtual ~KIT_ERROR_SYSTEM() = default;
};

class KIT_HELP_SYSTEM {
  public:
    virtual ~KIT_HELP_SYSTEM() = default;
    // Shows the topic of a help context (the base: nothing).
    virtual void ShowTopic(KIT_WINDOW_MANAGER* windowManager, int helpContext);
};

extern KIT_ERROR_SYSTEM* kitErrorSystem;
extern KIT_HELP_SYSTEM* kitHelpSystem;

// Ctrl+C copies the current field's marked (else whole) text here; Ctrl+V inserts it. Allocated
// with new[]; null when empty.
extern char* kitPasteBuffer;
void KitFreePasteBuffer();
void KitSetPasteBuffer(const char* text);
