/*
 * A static depth counts the live Job objects, so nested jobs keep running() true until the last
 * one ends; doEvents runs one event pass inside a job.
 */
#include "platform/job.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace platform {

namespace {
int& Tiefe() {
  static int tiefe = 0;
  return tiefe;
}
}  // namespace

Job::Job() { ++Tiefe(); }

Job::~Job() { --Tiefe(); }

bool Job::running() { return Tiefe() > 0; }

void doEvents() {
  const Job job;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace platform
