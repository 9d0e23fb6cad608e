// IF gives one node per clause, each branch's statements grouped under a
// T_BLOCK_BLOCK. CASE serves the statement and the expression alike; a
// branch is read as statements whenever they parse, else as an expression.

if_statement
    : if_then_part elsif_part* else_part? end_if_part
    ;

if_then_part
    : k_if expression k_then statement+
        -> ^(T_IF k_if expression k_then ^(T_BLOCK_BLOCK statement+))
    ;

elsif_part
    : k_elsif expression k_then statement+
        -> ^(T_ELSIF k_elsif expression k_then ^(T_BLOCK_BLOCK statement+))
    ;

else_part
    : k_else statement+
        -> ^(T_ELSE k_else ^(T_BLOCK_BLOCK statement+))
    ;

end_if_part
    : k_end k_if -> ^(T_ENDIF k_end k_if)
    ;

case_statement
    : case_statement_sub -> ^(T_CASE case_statement_sub)
    ;

case_statement_sub
    : k_case expression?
      ( k_when expression k_then ( options { backtrack = true; } : statement+ | expression ) )+
      ( k_else ( options { backtrack = true; } : statement+ | expression ) )?
      k_end k_case?
    ;
