/*
 * Checks the kit's doubly linked list: adding in order or sorted, unlinking, moving between lists,
 * and who deletes the elements. A small named element makes the order readable as a string and
 * counts its own destruction.
 */
#include "platform/kit/kit_element.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Named : KIT_ELEMENT {
    explicit Named(std::string n, int* deaths = nullptr) : name(std::move(n)), deaths(deaths) {}
    ~Named() override {
        if (deaths != nullptr) ++*deaths;
    }
    std::string name;
    int* deaths;
};

// Negative, zero or positive as the first name sorts before, with or after the second.
int ByName(const KIT_ELEMENT* a, const KIT_ELEMENT* b) {
    return static_cast<const Named*>(a)->name.compare(static_cast<const Named*>(b)->name);
}

// Walks the list forwards and backwards and compares the two, so a broken backward link shows in
// every test that asks for the names.
std::string Names(const KIT_LIST& list) {
    std::string out;
    for (auto* e = list.First(); e != nullptr; e = e->Next()) out += static_cast<Named*>(e)->name;
    std::string back;
    for (auto* e = list.Last(); e != nullptr; e = e->Previous())
        back.insert(0, static_cast<Named*>(e)->name);
    EXPECT_EQ(out, back) << "links disagree";
    return out;
}

TEST(KitList, AppendsOrSortsStablyAndOwnsItsElements) {
    int deaths = 0;
    {
        KIT_LIST plain;
        for (const char* n : {"c", "a", "b"}) KitListAdd(plain, new Named(n, &deaths));
        EXPECT_EQ(Names(plain), "cab");

        KIT_LIST sorted(ByName);
        Named* first_b = new Named("b", &deaths);
        for (Named* e :
             {new Named("c", &deaths), first_b, new Named("a", &deaths), new Named("b", &deaths)})
            KitListAdd(sorted, e);
        EXPECT_EQ(Names(sorted), "abbc");
        EXPECT_EQ(sorted.Get(1), first_b) << "equal elements keep their adding order";
        EXPECT_EQ(sorted.Count(), 4);
    }
    // Three elements from the plain list and four from the sorted one, each deleted once as the
    // lists went out of scope.
    EXPECT_EQ(deaths, 7);
}

TEST(KitList, SubtractUnlinksAndADeletedElementLeavesItsList) {
    KIT_LIST list;
    auto* a = new Named("a");
    auto* b = new Named("b");
    auto* c = new Named("c");
    list.Add(a);
    list.Add(b);
    list.Add(c);
    EXPECT_EQ(list.Subtract(b), b);
    EXPECT_EQ(Names(list), "ac");
    // An element that is no longer in the list gives null. The first call unlinked b without
    // deleting it, so it can be inserted again, here before c.
    EXPECT_EQ(list.Subtract(b), nullptr);
    list.Insert(b, c);
    EXPECT_EQ(Names(list), "abc");
    // The destructor unlinks the element, so the list holds no dangling pointer and will not
    // delete it again.
    delete a;
    EXPECT_EQ(Names(list), "bc");
    EXPECT_EQ(list.Index(c), 1);
    KIT_LIST other;
    other.Add(c);  // moves
    EXPECT_EQ(Names(list), "b");
    EXPECT_EQ(Names(other), "c");
}

}  // namespace
