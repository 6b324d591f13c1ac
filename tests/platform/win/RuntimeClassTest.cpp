/*
 * Checks the runtime class information the three declaration macros give. DECLARE_DYNAMIC supplies
 * the class name and base chain that IsKindOf follows. DECLARE_DYNCREATE adds CreateObject, and
 * DECLARE_SERIAL adds creation, serializability and a schema number.
 */
#include "platform/afx.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CCircle : public CShape {
    DECLARE_DYNCREATE(CCircle)
public:
    int m_nRadius = 7;
};
IMPLEMENT_DYNCREATE(CCircle, CShape)

class CRecord : public CObject {
    DECLARE_SERIAL(CRecord)
};
IMPLEMENT_SERIAL(CRecord, CObject, 1)

TEST(RuntimeClass, KnowsNamesAndBases)
{
    CCircle circle;
    EXPECT_STREQ(circle.GetRuntimeClass()->m_lpszClassName, "CCircle");
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(circle.IsKindOf(RUNTIME_CLASS(CRecord)));
    // Only DECLARE_SERIAL classes are serializable; DYNCREATE is not enough.
    EXPECT_FALSE(circle.IsSerializable());
}

TEST(RuntimeClass, CreatesOnlyDynCreateClasses)
{
    std::unique_ptr<CObject> pObject(RUNTIME_CLASS(CCircle)->CreateObject());
    ASSERT_TRUE(pObject);
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CCircle)));
    // The 7 shows CreateObject built a CCircle with its member initializers run.
    EXPECT_EQ(static_cast<CCircle*>(pObject.get())->m_nRadius, 7);
    // CShape is only DYNAMIC, so CreateObject gives null.
    EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr);
}

TEST(RuntimeClass, SerialClassesCarryTheirSchema)
{
    std::unique_ptr<CObject> pObject(RUNTIME_CLASS(CRecord)->CreateObject());
    ASSERT_TRUE(pObject);
    EXPECT_TRUE(pObject->IsSerializable());
    EXPECT_EQ(RUNTIME_CLASS(CRecord)->m_wSchema, 1u);
}

} // namespace
