#pragma once

#include <vector>

#include "foundation/object/error.h"

namespace pz {

class PzClassRecord;
class PzObserverLinks;

// What a subject tells its listeners. The code and the argument mean what the sender's class says.
struct PzNotification {
  PzObserverLinks& sender;
  const PzClassRecord* record;  // The sender's own, unless it passes another's change on.
  int code;
  const void* argument;
};

// A second base class that lets an object observe others and be observed. The links hold no
// references; whichever end is destroyed first unlinks itself. A copy starts without links.
class PzObserverLinks {
 public:
  PzObserverLinks() = default;
  PzObserverLinks(const PzObserverLinks&) {}
  PzObserverLinks& operator=(const PzObserverLinks&) { return *this; }
  virtual ~PzObserverLinks();

  // Starts listening to `subject`. Attaching twice delivers every notification twice.
  void Attach(PzObserverLinks& subject);
  // Undoes one `Attach`; kNotPresent when there is none.
  PzError Detach(PzObserverLinks& subject);
  bool IsAttached(const PzObserverLinks& subject) const;

  // Calls the listeners in the order they attached. A handler may detach or destroy any listener,
  // or the sender: those are not called any more. Without a record, the sender's own is passed.
  void Notify(int code, const void* argument = nullptr, const PzClassRecord* record = nullptr);

 protected:
  virtual void OnNotify(const PzNotification&) {}

 private:
  struct Walk;

  void RemoveListener(const PzObserverLinks& listener);
  void RemoveSubject(const PzObserverLinks& subject);

  std::vector<PzObserverLinks*> listeners_;
  std::vector<PzObserverLinks*> subjects_;
  Walk* walk_ = nullptr;  // The innermost `Notify` that is running.
};

}  // namespace pz
