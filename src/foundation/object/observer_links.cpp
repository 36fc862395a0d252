#include "foundation/object/observer_links.h"

#include <algorithm>

#include "foundation/object/object.h"

namespace pz {
namespace {

// Makes room for one more link, so that entering it cannot fail.
void ReserveOneMore(std::vector<PzObserverLinks*>& links) {
  if (links.size() == links.capacity()) links.reserve(2 * links.size() + 1);
}

}  // namespace

// The place of one running `Notify`, which removals and the sender's destructor keep true.
struct PzObserverLinks::Walk {
  explicit Walk(PzObserverLinks& links) : sender(&links), outer(std::exchange(links.walk_, this)) {}
  ~Walk() {
    if (sender) sender->walk_ = outer;
  }

  PzObserverLinks* sender;
  Walk* outer;
  size_t next = 0;
};

PzObserverLinks::~PzObserverLinks() {
  for (Walk* walk = walk_; walk; walk = walk->outer) walk->sender = nullptr;
  for (PzObserverLinks* listener : listeners_) listener->RemoveSubject(*this);
  for (PzObserverLinks* subject : subjects_) subject->RemoveListener(*this);
}

void PzObserverLinks::Attach(PzObserverLinks& subject) {
  ReserveOneMore(subjects_);
  subject.listeners_.push_back(this);
  subjects_.push_back(&subject);
}

PzError PzObserverLinks::Detach(PzObserverLinks& subject) {
  if (!IsAttached(subject)) return PzError::kNotPresent;
  subject.RemoveListener(*this);
  RemoveSubject(subject);
  return PzError::kOk;
}

bool PzObserverLinks::IsAttached(const PzObserverLinks& subject) const {
  return std::ranges::find(subject.listeners_, this) != subject.listeners_.end();
}

void PzObserverLinks::Notify(int code, const void* argument, const PzClassRecord* record) {
  if (listeners_.empty()) return;
  if (!record) {
    if (const auto* object = dynamic_cast<const PzObject*>(this))
      record = &object->GetClassRecord();
  }
  const PzNotification notification{*this, record, code, argument};
  for (Walk walk(*this); walk.sender && walk.next < listeners_.size();) {
    listeners_[walk.next++]->OnNotify(notification);
  }
}

void PzObserverLinks::RemoveListener(const PzObserverLinks& listener) {
  const auto found = std::ranges::find(listeners_, &listener);
  const size_t index = found - listeners_.begin();
  listeners_.erase(found);
  for (Walk* walk = walk_; walk; walk = walk->outer) {
    if (index < walk->next) --walk->next;
  }
}

void PzObserverLinks::RemoveSubject(const PzObserverLinks& subject) {
  subjects_.erase(std::ranges::find(subjects_, &subject));
}

}  // namespace pz
