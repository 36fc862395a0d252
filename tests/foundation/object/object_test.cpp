/*
 * Checks reference counting, class lookup by name and observer notification. The observer tests
 * concentrate on handlers that destroy listeners or the sender while Notify is still running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "foundation/object/observer_links.h"
#include "foundation/values/numbers.h"
#include "support/allocations.h"
#include "support/foundation/printers.h"

namespace pz {
namespace {

TEST(Ref, CountsHoldersAndFreesWithTheLast) {
  const test::AllocationWatch watch;
  {
    PzRef<PzInteger> first = MakeRef<PzInteger>(1);
    // The count leaves out the first holder: one reference gives 0, two give 1.
    EXPECT_EQ(first->GetRefCount(), 0);
    PzRef<PzObject> second = first;
    // Assigning the object a reference already holds must leave the count at 1, neither freeing
    // the object nor adding a holder.
    first = first.Get();
    EXPECT_EQ(first->GetRefCount(), 1);
    first.Reset();
    EXPECT_EQ(watch.Live(), 1);
  }
  EXPECT_EQ(watch.Live(), 0);
}

TEST(ClassRecord, IsFoundByItsExactNameWithoutEverBeingUsed) {
  for (const char* name : {"PzObject", "PzValue", "PzBytes", "PzDateTime", "PzStack", "PzMap",
                           "PzAssociation", "PzLmdArray", "PzIterator", "PzRegion", "PzDigitSet"}) {
    EXPECT_NE(PzClassRecord::FindByName(name), nullptr) << name;
  }
  EXPECT_EQ(PzClassRecord::FindByName("pzinteger"), nullptr);
  EXPECT_EQ(PzValue::ClassRecord().Create(), nullptr);
  EXPECT_TRUE(PzInteger::ClassRecord().IsDerivedFrom(PzObject::ClassRecord()));
  EXPECT_FALSE(PzObject::ClassRecord().IsDerivedFrom(PzInteger::ClassRecord()));
}

struct Listener : PzObserverLinks {
  Listener(PzObserverLinks& subject, std::function<void()> handler) : handler(handler) {
    Attach(subject);
  }
  void OnNotify(const PzNotification&) override {
    // The handler may destroy this listener, and its handler member with it, so a copy on the
    // stack is what runs.
    const auto outlives_this = handler;
    outlives_this();
  }

  std::function<void()> handler;
};

TEST(ObserverLinks, NotifiesInOrderAndSkipsListenersThatAHandlerRemoves) {
  PzObserverLinks subject;
  std::string calls;
  std::unique_ptr<Listener> a, b;
  // a removes itself and b during the first round, which must still reach c and d. That gives
  // "acd"; with c detached, the second round adds only "d".
  a = std::make_unique<Listener>(subject, [&] { calls += 'a', a.reset(), b.reset(); });
  b = std::make_unique<Listener>(subject, [&] { calls += 'b'; });
  Listener c(subject, [&] { calls += 'c'; });
  Listener d(subject, [&] { calls += 'd'; });
  subject.Notify(0);
  EXPECT_EQ(c.Detach(subject), PzError::kOk);
  EXPECT_EQ(c.Detach(subject), PzError::kNotPresent);
  subject.Notify(0);
  EXPECT_EQ(calls, "acdd");
}

TEST(ObserverLinks, SurvivesAHandlerThatDestroysTheSender) {
  auto subject = std::make_unique<PzObserverLinks>();
  // Notify has to stop once its sender is gone, without calling b. Both listeners are then
  // destroyed later than the subject they were attached to.
  Listener a(*subject, [&] { subject.reset(); });
  Listener b(*subject, [] { ADD_FAILURE(); });
  subject->Notify(0);
}

}  // namespace
}  // namespace pz
