delete from hr.employees e where e.salary > 1000;
