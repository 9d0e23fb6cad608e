// The unit is an ID named by its text.
extract_function
    : k_extract LPAREN
      ( k_year | k_month | k_day | k_hour | k_minute | k_second
      | k_timezone_hour | k_timezone_minute | k_timezone_region | k_timezone_abbr
      )
      r_from sql_expression RPAREN
    ;
