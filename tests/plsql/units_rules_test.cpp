// Unit and declaration rules run one at a time through the parser context.
#include <gtest/gtest.h>

#include <string>

#include "rule_run.h"

namespace {

// A datatype no alternative fits: the report carries the decision's
// description, which reads as the rule is written (the line it gives is
// the rule's place in the joined grammar).
TEST(DatatypeDecision, ReportsItsDescription)
{
    const std::string description =
        "datatype : ( ( k_ref )? ( schema_name DOT ) ( object_attribute_name DOT )+ "
        "identifier[T_TABLE_NAME,T_USE] DOT column_name[T_USE] type_attr | ( k_ref )? ( schema_name DOT )? "
        "identifier[T_TABLE_NAME,T_USE] DOT column_name[T_USE] type_attr | ( k_ref )? ( schema_name DOT )? "
        "variable_name_ex[T_USE] type_attr | ( k_ref )? ( schema_name DOT )? identifier[T_TABLE_NAME,T_USE] "
        "rowtype_attr | ( k_ref )? datatype_name | ( k_ref )? ( k_date | k_timestamp ) ( LPAREN "
        "numeric_literal ( COMMA numeric_literal )? RPAREN )? | ( k_ref )? ( schema_name DOT ) ( "
        "identifier[T_OBJECT_NAME,T_USE] DOT )+ identifier[T_DATATYPE_NAME,T_USE] | ( k_ref )? ( "
        "schema_name DOT )? identifier[T_DATATYPE_NAME,T_USE] ( LPAREN numeric_literal ( COMMA "
        "numeric_literal )? RPAREN )? );";
    for (const char *text : {"DOUBLE PRECISION", "A.B.C(10)", "REF CURSOR", "5"}) {
        vostrel::RuleRun r(text);
        r.parser()->datatype(r.parser());
        ASSERT_EQ(r.reports().size(), 1u) << text;
        const vostrel::Report &report = r.reports()[0];
        EXPECT_EQ(report.type, static_cast<ANTLR3_UINT32>(ANTLR3_NO_VIABLE_ALT_EXCEPTION)) << text;
        std::string::size_type at = report.message.find(": ");
        ASSERT_NE(at, std::string::npos) << report.message;
        EXPECT_EQ(report.message.substr(at + 2), description) << text;
    }
}

}  // namespace
