// Mathematics and science lessons as JSON records of the model's own keys, Primary 1 to SS3: activities with
// teacher's and pupils' parts, stages with minutes as numbers, texts and brackets, a practical whose sections are
// keys, the Nigerian template as keys, a development holding named, timed steps, and a record in a fence whose
// stages are made of unnamed, timed steps. Written by hand without a look at how the planner reads, as a regression
// set.

import { json, lines, note, numbered, stage, type CorpusNote } from '../kit';

export const RECORD_NOTES_14: CorpusNote[] = [
  note({
    name: 'Mathematics, SS1, quadratic equations by factorisation: a lesson_plan record of activities with teacher and pupils activities',
    reply: json({
      lesson_plan: {
        subject: 'Mathematics',
        class: 'SS1',
        topic: 'Solving Quadratic Equations by Factorisation',
        duration: '40 minutes',
        objectives: [
          'Factorise a quadratic expression of the form x² + bx + c.',
          'Solve quadratic equations by factorisation.',
          'Check their roots by substitution.',
        ],
        instructional_materials: ['Whiteboard and markers', 'Chart of worked examples'],
        previous_knowledge: 'Students can factorise algebraic expressions by grouping.',
        activities: [
          { title: 'Introduction', time: '5 mins', teacher_activity: 'Revises factorisation: x² + 5x + 6 = (x + 2)(x + 3).', pupils_activity: 'Students factorise x² + 7x + 12 in their notebooks.' },
          { title: 'Zero product rule', time: '5 mins', teacher_activity: 'Explains that if ab = 0, then a = 0 or b = 0.', pupils_activity: 'Students give their own examples.' },
          {
            title: 'Worked examples',
            time: '15 mins',
            teacher_activity: 'Solves x² − 5x + 6 = 0: (x − 2)(x − 3) = 0, so x = 2 or x = 3. Then solves x² + x − 12 = 0: (x + 4)(x − 3) = 0, so x = −4 or x = 3.',
            pupils_activity: 'Students copy the examples and check a root by substitution: 2² − 5(2) + 6 = 0.',
          },
          { title: 'Class exercise', time: '10 mins', teacher_activity: 'Gives (a) x² − 9 = 0 (b) x² + 2x − 15 = 0 and moves round to mark.', pupils_activity: 'Students solve the equations in pairs.' },
          { title: 'Evaluation', time: '5 mins', teacher_activity: 'Asks: Solve x² − 4x = 0.', pupils_activity: 'Students answer: x(x − 4) = 0, so x = 0 or x = 4.' },
        ],
        assignment: 'Solve 2x² − 7x + 3 = 0 and check your answers.',
      },
    }),
    objectives: numbered('Factorise a quadratic expression of the form x² + bx + c.', 'Solve quadratic equations by factorisation.', 'Check their roots by substitution.'),
    rows: [
      stage('Introduction', 5, 'Revises factorisation: x² + 5x + 6 = (x + 2)(x + 3).', 'Students factorise x² + 7x + 12 in their notebooks.'),
      stage('Zero product rule', 5, 'Explains that if ab = 0, then a = 0 or b = 0.', 'Students give their own examples.'),
      stage('Worked examples', 15, 'Solves x² − 5x + 6 = 0: (x − 2)(x − 3) = 0, so x = 2 or x = 3.', 'Then solves x² + x − 12 = 0: (x + 4)(x − 3) = 0, so x = −4 or x = 3.', 'Students copy the examples and check a root by substitution: 2² − 5(2) + 6 = 0.'),
      stage('Class exercise', 10, 'Gives (a) x² − 9 = 0 (b) x² + 2x − 15 = 0 and moves round to mark.', 'Students solve the equations in pairs.'),
      stage('Evaluation', 5, 'Asks: Solve x² − 4x = 0.', 'Students answer: x(x − 4) = 0, so x = 0 or x = 4.'),
    ],
    inNoRow: ['Whiteboard and markers', 'Students can factorise algebraic expressions by grouping.', 'Solve 2x² − 7x + 3 = 0 and check your answers.'],
  }),

  note({
    name: 'Agricultural Science, SS2, compounding a poultry ration: a record of stages with duration_minutes and lists of activities',
    reply: String.raw`{
  "topic": "Compounding a Balanced Ration for Broilers",
  "class": "SS2",
  "instructional_materials": ["Samples of maize, groundnut cake, fish meal, bone meal and salt", "Weighing scale"],
  "reference": "Essential Agricultural Science for Senior Secondary Schools, chapter 21",
  "stages": [
    {"stage": "Set Induction", "duration_minutes": 5, "activities": ["Show a bag of commercial broiler feed and its price: ₦14,500 for 25 kg.", "Ask: can we make our own feed more cheaply?"]},
    {"stage": "Feed nutrients", "duration_minutes": 10, "activities": ["Energy: maize, guinea corn", "Protein: groundnut cake, fish meal", "Minerals: bone meal, oyster shell, salt"]},
    {"stage": "Ration calculation", "duration_minutes": 15, "activities": [
      "Ration for 100 kg: maize 50%, groundnut cake 25%, fish meal 10%, wheat offal 12%, bone meal 2.5%, salt 0.5%",
      "Maize: 50% of 100 kg = 50 kg",
      "Groundnut cake: 25% × 100 kg = 25 kg",
      "Cost of maize: 50 kg × ₦450 = ₦22,500",
      "Check: 50 + 25 + 10 + 12 + 2.5 + 0.5 = 100 kg"
    ]},
    {"stage": "Closure", "duration_minutes": 5, "activities": ["Students state why the percentages must add up to 100%."]}
  ],
  "assignment": "Work out the quantity of each ingredient in 250 kg of the same ration."
}`,
    objectives: null,
    rows: [
      stage('Set Induction', 5, 'Show a bag of commercial broiler feed and its price: ₦14,500 for 25 kg.', 'Ask: can we make our own feed more cheaply?'),
      stage('Feed nutrients', 10, 'Energy: maize, guinea corn', 'Protein: groundnut cake, fish meal', 'Minerals: bone meal, oyster shell, salt'),
      stage('Ration calculation', 15, 'Ration for 100 kg: maize 50%, groundnut cake 25%, fish meal 10%, wheat offal 12%, bone meal 2.5%, salt 0.5%', 'Maize: 50% of 100 kg = 50 kg', 'Groundnut cake: 25% × 100 kg = 25 kg', 'Cost of maize: 50 kg × ₦450 = ₦22,500', 'Check: 50 + 25 + 10 + 12 + 2.5 + 0.5 = 100 kg'),
      stage('Closure', 5, 'Students state why the percentages must add up to 100%.'),
    ],
    inNoRow: ['Essential Agricultural Science for Senior Secondary Schools, chapter 21', 'Work out the quantity of each ingredient in 250 kg of the same ration.'],
  }),

  note({
    name: 'Basic Science, Primary 4, states of matter: the Nigerian template as JSON keys, Presentation holding Step I to Step III, objectives marked (i) to (iii) on one line',
    reply: String.raw`{
  "Subject": "Basic Science",
  "Class": "Primary 4",
  "Topic": "States of Matter",
  "Duration": "40 minutes",
  "Instructional Materials": "Ice block, water in a cup, kettle, balloon",
  "Previous Knowledge": "Pupils have seen ice melt in a cup of water.",
  "Behavioural Objectives": "At the end of the lesson, pupils should be able to: (i) name the three states of matter (ii) give two examples of each state (iii) describe how ice changes to water",
  "Presentation": {
    "Step I: Introduction": {"Time": "5 mins", "Teacher's Activity": "Teacher shows an ice block, a cup of water and a blown balloon.", "Pupils' Activity": "Pupils touch each one and say how it feels."},
    "Step II: Solids, Liquids and Gases": {"Time": "10 mins", "Teacher's Activity": "Teacher explains that solids have a fixed shape, liquids take the shape of their container, and gases fill any space.", "Pupils' Activity": "Pupils give examples: stone, kerosene, air in a tyre."},
    "Step III: Changes of State": {"Time": "15 mins", "Teacher's Activity": "Teacher leaves the ice in the sun and boils water in a kettle: ice → water → steam.", "Pupils' Activity": "Pupils watch and record what happens."}
  },
  "Evaluation": {"Time": "5 mins", "Questions": ["Name the three states of matter.", "What happens to water when it is heated?"]},
  "Assignment": "List five solids, five liquids and two gases found in your home."
}`,
    objectives: numbered('name the three states of matter', 'give two examples of each state', 'describe how ice changes to water'),
    rows: [
      stage('Introduction', 5, 'Teacher shows an ice block, a cup of water and a blown balloon.', 'Pupils touch each one and say how it feels.'),
      stage('Solids, Liquids and Gases', 10, 'Teacher explains that solids have a fixed shape, liquids take the shape of their container, and gases fill any space.', 'Pupils give examples: stone, kerosene, air in a tyre.'),
      stage('Changes of State', 15, 'Teacher leaves the ice in the sun and boils water in a kettle: ice → water → steam.', 'Pupils watch and record what happens.'),
      stage('Evaluation', 5, 'Name the three states of matter.', 'What happens to water when it is heated?'),
    ],
    inNoRow: ['Ice block, water in a cup, kettle, balloon', 'Pupils have seen ice melt in a cup of water.', 'List five solids, five liquids and two gases found in your home.'],
  }),

  note({
    name: "Physics, SS3, verifying Ohm's law: a practical record whose sections are lower-case keys, some with minutes",
    reply: json({
      practical: {
        title: "Verification of Ohm's Law",
        class: 'SS3',
        apparatus: ['Dry cells (2 × 1.5 V)', 'Ammeter (0–1 A)', 'Voltmeter (0–5 V)', 'Rheostat', 'Standard resistor', 'Key and connecting wires'],
        introduction: { minutes: 5, text: "Ohm's law states that the current through a metallic conductor is directly proportional to the potential difference across it, at constant temperature." },
        procedure: {
          minutes: 15,
          steps: [
            'Connect the cells, key, ammeter, rheostat and resistor in series, with the voltmeter across the resistor.',
            'Close the key and adjust the rheostat to obtain five values of current I.',
            'Read and record the voltage V for each value of I.',
          ],
        },
        results: {
          minutes: 10,
          table: ['V = 1.0 V, I = 0.20 A', 'V = 2.0 V, I = 0.40 A', 'V = 3.0 V, I = 0.60 A'],
          note: 'Plot a graph of V against I.',
        },
        calculation: { minutes: 5, working: 'Slope = ΔV ÷ ΔI = (3.0 − 1.0) ÷ (0.60 − 0.20) = 5 Ω' },
        precautions: ['Ensure tight connections.', 'Avoid parallax error when reading the meters.', 'Open the key between readings so the resistor does not heat up.'],
        conclusion: 'The graph of V against I is a straight line through the origin, so V ∝ I and R = 5 Ω.',
      },
    }),
    looseTitles: true,
    objectives: null,
    rows: [
      stage('Introduction', 5, "Ohm's law states that the current through a metallic conductor is directly proportional to the potential difference across it, at constant temperature."),
      stage('Procedure', 15, 'Connect the cells, key, ammeter, rheostat and resistor in series, with the voltmeter across the resistor.', 'Close the key and adjust the rheostat to obtain five values of current I.', 'Read and record the voltage V for each value of I.'),
      stage('Results', 10, 'V = 1.0 V, I = 0.20 A', 'V = 2.0 V, I = 0.40 A', 'V = 3.0 V, I = 0.60 A', 'Plot a graph of V against I.'),
      stage('Calculation', 5, 'Slope = ΔV ÷ ΔI = (3.0 − 1.0) ÷ (0.60 − 0.20) = 5 Ω'),
      stage('Precautions', null, 'Ensure tight connections.', 'Avoid parallax error when reading the meters.', 'Open the key between readings so the resistor does not heat up.'),
      stage('Conclusion', null, 'The graph of V against I is a straight line through the origin, so V ∝ I and R = 5 Ω.'),
    ],
    inNoRow: ['Dry cells (2 × 1.5 V)', 'Key and connecting wires'],
  }),

  note({
    name: 'Further Mathematics, SS2, the inverse of a 2 × 2 matrix: numbered steps with names and minutes, objectives parted by semicolons',
    reply: String.raw`{
  "objectives": "Students should be able to find the determinant of a 2 × 2 matrix; find the inverse of a 2 × 2 matrix; solve a pair of simultaneous equations by the matrix method.",
  "steps": [
    {"step": 1, "name": "Review of matrix multiplication", "minutes": 5, "content": "Multiply [2 1; 3 4] by [1; 2] to get [4; 11]."},
    {"step": 2, "name": "Determinant", "minutes": 8, "content": "For A = [4 2; 5 3], |A| = (4 × 3) − (2 × 5) = 12 − 10 = 2."},
    {"step": 3, "name": "Inverse", "minutes": 10, "content": "Swap the leading diagonal, change the signs of the other two and divide by |A|: A⁻¹ = ½[3 −2; −5 4]. Check that A × A⁻¹ = I."},
    {"step": 4, "name": "Simultaneous equations", "minutes": 12, "content": "Solve 4x + 2y = 8 and 5x + 3y = 11: [x; y] = A⁻¹[8; 11] = ½[3(8) − 2(11); −5(8) + 4(11)] = ½[2; 4], so x = 1, y = 2."},
    {"step": 5, "name": "Exercise", "minutes": 5, "content": "Find the inverse of [3 1; 5 2] and use it to solve 3x + y = 5, 5x + 2y = 9."}
  ]
}`,
    objectives: numbered('find the determinant of a 2 × 2 matrix', 'find the inverse of a 2 × 2 matrix', 'solve a pair of simultaneous equations by the matrix method'),
    rows: [
      stage('Review of matrix multiplication', 5, 'Multiply [2 1; 3 4] by [1; 2] to get [4; 11].'),
      stage('Determinant', 8, 'For A = [4 2; 5 3], |A| = (4 × 3) − (2 × 5) = 12 − 10 = 2.'),
      stage('Inverse', 10, 'Swap the leading diagonal, change the signs of the other two and divide by |A|: A⁻¹ = ½[3 −2; −5 4].', 'Check that A × A⁻¹ = I.'),
      stage('Simultaneous equations', 12, 'Solve 4x + 2y = 8 and 5x + 3y = 11: [x; y] = A⁻¹[8; 11] = ½[3(8) − 2(11); −5(8) + 4(11)] = ½[2; 4], so x = 1, y = 2.'),
      stage('Exercise', 5, 'Find the inverse of [3 1; 5 2] and use it to solve 3x + y = 5, 5x + 2y = 9.'),
    ],
  }),

  note({
    name: 'Health Education, JSS1, first aid for cuts and burns: a record of 5E phases with minutes in brackets',
    reply: String.raw`{
  "lesson": {
    "topic": "First Aid for Cuts and Burns",
    "class": "JSS1",
    "materials": ["First aid box", "Clean water", "Cotton wool", "Bandage", "Gloves"],
    "phases": [
      {"phase": "Engage", "time": "(5 minutes)", "what_teacher_does": "Tells the story of Aisha who burnt her hand on a hot pot while cooking.", "what_students_do": "Students share what they would do to help Aisha."},
      {"phase": "Explore", "time": "(10 minutes)", "what_teacher_does": "Shows the contents of the first aid box.", "what_students_do": "Students name each item and guess its use."},
      {"phase": "Explain", "time": "(10 minutes)", "what_teacher_does": "For a cut: wash with clean water, press with a clean cloth to stop bleeding, then cover with a plaster. For a burn: cool under running water for 10 minutes; do not apply palm oil, toothpaste or egg.", "what_students_do": "Students copy the steps into their notes."},
      {"phase": "Elaborate", "time": "(10 minutes)", "what_teacher_does": "Puts students in pairs to practise dressing a small cut on a partner's arm.", "what_students_do": "Pairs take turns as first aider and casualty."},
      {"phase": "Evaluate", "time": "(5 minutes)", "what_teacher_does": "Asks: Why should we not put palm oil on a burn?", "what_students_do": "Students answer orally."}
    ]
  }
}`,
    objectives: null,
    rows: [
      stage('Engage', 5, 'Tells the story of Aisha who burnt her hand on a hot pot while cooking.', 'Students share what they would do to help Aisha.'),
      stage('Explore', 10, 'Shows the contents of the first aid box.', 'Students name each item and guess its use.'),
      stage('Explain', 10, 'For a cut: wash with clean water, press with a clean cloth to stop bleeding, then cover with a plaster.', 'For a burn: cool under running water for 10 minutes; do not apply palm oil, toothpaste or egg.', 'Students copy the steps into their notes.'),
      stage('Elaborate', 10, "Puts students in pairs to practise dressing a small cut on a partner's arm.", 'Pairs take turns as first aider and casualty.'),
      stage('Evaluate', 5, 'Asks: Why should we not put palm oil on a burn?', 'Students answer orally.'),
    ],
    inNoRow: ['Cotton wool'],
  }),

  note({
    name: 'Mathematics, Primary 1, counting 1 to 20: a short record of activities with minutes as text, thirty minutes',
    reply: String.raw`{"objectives": ["Count from 1 to 20.", "Write the numbers 1 to 20.", "Match a number to a group of objects."],
 "activities": [
  {"activity": "Counting song", "minutes": "5", "details": "Sing 'One, two, buckle my shoe' and count fingers and toes."},
  {"activity": "Counting bottle tops", "minutes": "10", "details": "Each pupil counts 20 bottle tops into a bowl, one by one, saying each number aloud."},
  {"activity": "Writing numbers", "minutes": "10", "details": "Pupils trace 11 to 20 in their workbooks, then write them on their own."},
  {"activity": "Matching game", "minutes": "5", "details": "Pupils match number cards to groups of seeds: 12 seeds goes with the card 12."}
 ]}`,
    chosen: 30,
    objectives: numbered('Count from 1 to 20.', 'Write the numbers 1 to 20.', 'Match a number to a group of objects.'),
    rows: [
      stage('Counting song', 5, "Sing 'One, two, buckle my shoe' and count fingers and toes."),
      stage('Counting bottle tops', 10, 'Each pupil counts 20 bottle tops into a bowl, one by one, saying each number aloud.'),
      stage('Writing numbers', 10, 'Pupils trace 11 to 20 in their workbooks, then write them on their own.'),
      stage('Matching game', 5, 'Pupils match number cards to groups of seeds: 12 seeds goes with the card 12.'),
    ],
  }),

  note({
    name: 'Computer Studies, Primary 5, parts of a computer: a record whose Development holds named steps with minutes beside an introduction and conclusion',
    reply: json({
      plan: {
        Subject: 'Computer Studies',
        Class: 'Primary 5',
        Topic: 'Parts of a Computer',
        Introduction: { duration: '5 min', content: 'Teacher switches on the computer and asks pupils to name any part they can see.' },
        Development: {
          'Step 1': { name: 'The system unit', duration: '8 min', content: 'The system unit is the box that holds the processor (CPU), memory and hard disk. It is the brain of the computer.' },
          'Step 2': { name: 'Input devices', duration: '8 min', content: 'Keyboard, mouse, scanner and microphone put data into the computer.' },
          'Step 3': { name: 'Output devices', duration: '8 min', content: 'Monitor, printer and speakers give out information from the computer.' },
        },
        Conclusion: { duration: '6 min', content: 'Pupils label the parts on a drawing of a computer. Teacher asks: Is a keyboard an input or an output device?' },
        Homework: 'Draw a computer and label four parts.',
      },
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Teacher switches on the computer and asks pupils to name any part they can see.'),
      stage('Development: The system unit', 8, 'The system unit is the box that holds the processor (CPU), memory and hard disk. It is the brain of the computer.'),
      stage('Development: Input devices', 8, 'Keyboard, mouse, scanner and microphone put data into the computer.'),
      stage('Development: Output devices', 8, 'Monitor, printer and speakers give out information from the computer.'),
      stage('Conclusion', 6, 'Pupils label the parts on a drawing of a computer.', 'Teacher asks: Is a keyboard an input or an output device?'),
    ],
    inNoRow: ['Draw a computer and label four parts.'],
  }),
  note({
    name: 'Computer Studies, SS2, flowcharts: a record in a json fence after a greeting, stages of unnamed timed steps, an assignment with minutes of its own',
    reply: lines(
      'Here is the lesson plan in JSON format:',
      '',
      '```json',
      json({
        lesson_plan: {
          subject: 'Computer Studies',
          class: 'SS2',
          topic: 'Algorithms and Flowcharts',
          objectives: 'Students should be able to: (a) define an algorithm (b) identify flowchart symbols (c) draw a flowchart for a simple calculation',
          stages: [
            {
              name: 'Introduction',
              steps: [
                { step: 'Step 1', minutes: 3, text: 'Ask students to list the steps for making a cup of tea.' },
                { step: 'Step 2', minutes: 2, text: 'An algorithm is a finite set of ordered steps for solving a problem.' },
              ],
            },
            {
              name: 'Development',
              steps: [
                { step: 'Step 3', minutes: 8, text: 'Show the symbols: oval = start/stop, parallelogram = input/output, rectangle = process, diamond = decision.' },
                { step: 'Step 4', minutes: 7, text: 'Draw the flowchart to find the area of a rectangle: START → INPUT L, B → A = L × B → OUTPUT A → STOP.' },
                { step: 'Step 5', minutes: 5, text: 'Add a decision: IF A > 100 THEN PRINT "Large" ELSE PRINT "Small".' },
              ],
            },
            { name: 'Practice', minutes: 10, text: 'Students draw a flowchart to convert a temperature from °C to °F using F = (9 × C ÷ 5) + 32.' },
            { name: 'Assignment', minutes: 5, text: 'Students begin, in class, a flowchart that finds the average of three numbers; they finish it at home.' },
          ],
        },
      }),
      '```',
    ),
    objectives: numbered('define an algorithm', 'identify flowchart symbols', 'draw a flowchart for a simple calculation'),
    rows: [
      stage('Introduction', 5, 'Ask students to list the steps for making a cup of tea.', 'An algorithm is a finite set of ordered steps for solving a problem.'),
      stage('Development', 20, 'Show the symbols: oval = start/stop, parallelogram = input/output, rectangle = process, diamond = decision.', 'Draw the flowchart to find the area of a rectangle: START → INPUT L, B → A = L × B → OUTPUT A → STOP.', 'Add a decision: IF A > 100 THEN PRINT "Large" ELSE PRINT "Small".'),
      stage('Practice', 10, 'Students draw a flowchart to convert a temperature from °C to °F using F = (9 × C ÷ 5) + 32.'),
      stage('Assignment', 5, 'Students begin, in class, a flowchart that finds the average of three numbers; they finish it at home.'),
    ],
  }),
];
