/*
 * Keeps a doubly linked list whose links sit in the elements themselves, so an element can be in
 * one list at a time. Add and Insert first unlink an element from its old list, then pick a place
 * and leave the work to Link. Link and Subtract are the only code that changes links and count,
 * and they must keep first_, last_ and count_ in agreement.
 */
#include "platform/kit/kit_element.h"

KIT_ELEMENT::~KIT_ELEMENT() {
    if (list_ != nullptr) list_->Subtract(this);
}

KIT_LIST::~KIT_LIST() {
    Destroy();
}

KIT_ELEMENT* KIT_LIST::Get(int index) const {
    if (index < 0) return nullptr;
    KIT_ELEMENT* element = first_;
    for (int i = 0; element != nullptr && i < index; ++i) element = element->next_;
    return element;
}

int KIT_LIST::Index(const KIT_ELEMENT* element) const {
    int index = 0;
    for (const KIT_ELEMENT* e = first_; e != nullptr; e = e->next_, ++index) {
        if (e == element) return index;
    }
    return -1;
}

void KIT_LIST::Add(KIT_ELEMENT* element) {
    if (element == nullptr) return;
    // Done before the search, so adding a member again moves it and never compares it with itself.
    if (element->list_ != nullptr) element->list_->Subtract(element);
    KIT_ELEMENT* before = nullptr;
    if (compareFunction != nullptr) {
        for (KIT_ELEMENT* e = first_; e != nullptr; e = e->next_) {
            // Strictly less, so equals stay in adding order: a new 3 in 1, 3, 3, 5 goes before the
            // 5.
            if (compareFunction(element, e) < 0) {
                before = e;
                break;
            }
        }
    }
    Link(element, before);
}

void KIT_LIST::Insert(KIT_ELEMENT* element, KIT_ELEMENT* before) {
    // An element cannot go before itself: once unlinked, it would no longer mark a place.
    if (element == nullptr || element == before) return;
    if (element->list_ != nullptr) element->list_->Subtract(element);
    if (before != nullptr && before->list_ != this) before = nullptr;
    Link(element, before);
}

// Needs an element that is in no list, and a `before` that is null (append) or a member of this
// list.
void KIT_LIST::Link(KIT_ELEMENT* element, KIT_ELEMENT* before) {
    element->list_ = this;
    element->next_ = before;
    element->previous_ = before != nullptr ? before->previous_ : last_;
    if (element->previous_ != nullptr) {
        element->previous_->next_ = element;
    } else {
        first_ = element;
    }
    if (before != nullptr) {
        before->previous_ = element;
    } else {
        last_ = element;
    }
    ++count_;
}

KIT_ELEMENT* KIT_LIST::Subtract(KIT_ELEMENT* element) {
    if (element == nullptr || element->list_ != this) return nullptr;
    if (element->previous_ != nullptr) {
        element->previous_->next_ = element->next_;
    } else {
        first_ = element->next_;
    }
    if (element->next_ != nullptr) {
        element->next_->previous_ = element->previous_;
    } else {
        last_ = element->previous_;
    }
    element->previous_ = element->next_ = nullptr;
    element->list_ = nullptr;
    --count_;
    return element;
}

// Unlinks each element before deleting it, so its destructor finds no list. The front is read anew
// each round, so a destructor may take other members out.
void KIT_LIST::Destroy() {
    while (first_ != nullptr) delete Subtract(first_);
}

void KitListAdd(KIT_LIST& list, KIT_ELEMENT* element) {
    list.Add(element);
}
