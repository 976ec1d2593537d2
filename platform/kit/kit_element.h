// The kit's doubly linked list: KIT_ELEMENT is the base of list members (field items, map
// entries, devices, window objects), KIT_LIST holds them in order, or sorted by its compare
// function, and owns them: its destructor and Destroy delete them, Subtract only unlinks.
#pragma once

class KIT_ELEMENT;
class KIT_LIST;

using KIT_COMPARE_FUNCTION = int (*)(const KIT_ELEMENT*, const KIT_ELEMENT*);

class KIT_ELEMENT {
  public:
    KIT_ELEMENT() = default;
    // An element still in a list takes itself out of it.
    virtual ~KIT_ELEMENT();
    KIT_ELEMENT(const KIT_ELEMENT&) = delete;
    KIT_ELEMENT& operator=(const KIT_ELEMENT&) = delete;

    // The list element's own operation; derived classes put their virtuals after it.
    virtual int Information() { return 0; }

    KIT_ELEMENT* Next() const { return next_; }
    KIT_ELEMENT* Previous() const { return previous_; }
    KIT_LIST* List() const { return list_; }

  private:
    friend class KIT_LIST;
    KIT_ELEMENT* previous_ = nullptr;
    KIT_ELEMENT* next_ = nullptr;
    KIT_LIST* list_ = nullptr;
};

class KIT_LIST {
  public:
    explicit KIT_LIST(KIT_COMPARE_FUNCTION compare = nullptr) : compareFunction(compare) {}
    // Deletes the elements.
    virtual ~KIT_LIST();
    KIT_LIST(const KIT_LIST&) = delete;
    KIT_LIST& operator=(const KIT_LIST&) = delete;

    KIT_ELEMENT* First() const { return first_; }
    KIT_ELEMENT* Last() const { return last_; }
    int Count() const { return count_; }
    KIT_ELEMENT* Get(int index) const;            // null when out of range
    int Index(const KIT_ELEMENT* element) const;  // -1 when not a member

    // Appends, or with a compare function inserts after the last element that does not sort
    // after it (equal elements keep their adding order). An element of another list moves.
    void Add(KIT_ELEMENT* element);
    // Inserts before a member; a null or foreign `before` appends.
    void Insert(KIT_ELEMENT* element, KIT_ELEMENT* before);
    // Unlinks a member without deleting it; answers it, or null when it was no member.
    KIT_ELEMENT* Subtract(KIT_ELEMENT* element);
    // Deletes every element.
    void Destroy();

    KIT_COMPARE_FUNCTION compareFunction = nullptr;

  private:
    void Link(KIT_ELEMENT* element, KIT_ELEMENT* before);
    KIT_ELEMENT* first_ = nullptr;
    KIT_ELEMENT* last_ = nullptr;
    int count_ = 0;
};

// KIT_LIST::Add under the program's name.
void KitListAdd(KIT_LIST& list, KIT_ELEMENT* element);
