// ORDER BY and FOR UPDATE. A further item or column after a comma is
// taken only when it parses, so a stray comma ends the clause and is left
// to the caller.

order_by_clause
    : r_order k_siblings? r_by order_by_clause_part_first
      ( (order_by_clause_part_next)=> order_by_clause_part_next )*
        -> ^(T_ORDER_BY_CLAUSE r_order k_siblings? r_by order_by_clause_part_first
              order_by_clause_part_next*)
    ;

// ASC, DESC, NULLS FIRST and NULLS LAST, each at most once and in this
// order; contradictory pairs are let through.
order_by_clause_part_first
    : sql_expression
      ( (r_asc)=> r_asc )?
      ( (r_desc)=> r_desc )?
      ( (k_nulls k_first)=> k_nulls k_first )?
      ( (k_nulls k_last)=> k_nulls k_last )?
    ;

order_by_clause_part_next
    : COMMA sql_expression
      ( (r_asc)=> r_asc )?
      ( (r_desc)=> r_desc )?
      ( (k_nulls k_first)=> k_nulls k_first )?
      ( (k_nulls k_last)=> k_nulls k_last )?
    ;

// An identifier before a number must be WAIT (the empty action keeps that
// word test out of the choice); SKIP LOCKED is taken only whole.
for_update_clause
    : r_for r_update
      ( r_of for_update_clause_part_first
        ( (for_update_clause_part_next)=> for_update_clause_part_next )*
      )?
      ( options { backtrack = false; k = 1; }
      : { LA(2) == NUMBER }?=> {} k_wait NUMBER
      | (k_skip k_locked)=> { LA(2) == ID }?=> k_skip k_locked
      | r_nowait
      )?
        -> ^(T_FOR_UPDATE_CLAUSE r_for r_update r_of? for_update_clause_part_first?
              for_update_clause_part_next* r_nowait? k_wait? NUMBER? k_skip? k_locked?)
    ;

// The first name of a dotted column is always the schema: T.C is a schema
// and a column, S.T.C a schema, a table and a column.
for_update_clause_part_first
    : ( (schema_name DOT)=> schema_name DOT )? ( table_name DOT )? column_name
    ;

for_update_clause_part_next
    : COMMA ( (schema_name DOT)=> schema_name DOT )? ( table_name DOT )? column_name
    ;
