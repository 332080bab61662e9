// Run-time classes: what a document template needs to make a document, a frame
// and a view of the program's own classes (RUNTIME_CLASS(CMyView)).
#pragma once

#include <functional>
#include <typeinfo>

#include "platform/ui/window/cmd_target.h"

struct CRuntimeClass {
  const char* m_lpszClassName = nullptr;
  std::function<CCmdTarget*()> m_pfnCreateObject;

  // A new object of the class (default-constructed, owned by the caller).
  CCmdTarget* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

  template <class T>
  static const CRuntimeClass* Of() {
    static const CRuntimeClass runtimeClass{typeid(T).name(), [] { return static_cast<CCmdTarget*>(new T); }};
    return &runtimeClass;
  }
};

#define RUNTIME_CLASS(class_name) (CRuntimeClass::Of<class_name>())
